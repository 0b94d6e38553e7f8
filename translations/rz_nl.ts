<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="nl">
<context>
    <name>Startup</name>
    <message>
        <source>no display (DISPLAY is not set)</source>
        <extracomment>nothing names a display</extracomment>
        <translation>geen beeldscherm (DISPLAY is niet ingesteld)</translation>
    </message>
    <message>
        <source>cannot open the display %1</source>
        <extracomment>%1: the X display</extracomment>
        <translation>kan het beeldscherm %1 niet openen</translation>
    </message>
    <message>
        <source>cannot open the Wayland display %1</source>
        <extracomment>%1: the Wayland display</extracomment>
        <translation>kan het Wayland-beeldscherm %1 niet openen</translation>
    </message>
    <message>
        <source>to run it on a virtual display: %1</source>
        <extracomment>%1: the command</extracomment>
        <translation>starten op een virtueel beeldscherm: %1</translation>
    </message>
    <message>
        <source>cannot start</source>
        <extracomment>heading of a failure while the window is built</extracomment>
        <translation>starten niet mogelijk</translation>
    </message>
</context>
<context>
    <name>WindowZoom</name>
    <message>
        <source>View</source>
        <extracomment>the part of the figure menu that zooms the whole window</extracomment>
        <translation>Beeld</translation>
    </message>
    <message>
        <source>Zoom in</source>
        <extracomment>makes the whole window larger, one step (Ctrl+Plus)</extracomment>
        <translation>Inzoomen</translation>
    </message>
    <message>
        <source>Zoom out</source>
        <extracomment>makes the whole window smaller, one step (Ctrl+Minus)</extracomment>
        <translation>Uitzoomen</translation>
    </message>
    <message>
        <source>Actual size</source>
        <extracomment>the whole window at its designed size, 100 % (Ctrl+0)</extracomment>
        <translation>Werkelijke grootte</translation>
    </message>
</context>
</TS>
