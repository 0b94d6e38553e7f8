<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es">
<context>
    <name>Startup</name>
    <message>
        <source>no display (DISPLAY is not set)</source>
        <extracomment>nothing names a display</extracomment>
        <translation>no hay pantalla (DISPLAY no está definida)</translation>
    </message>
    <message>
        <source>cannot open the display %1</source>
        <extracomment>%1: the X display</extracomment>
        <translation>no se puede abrir la pantalla %1</translation>
    </message>
    <message>
        <source>cannot open the Wayland display %1</source>
        <extracomment>%1: the Wayland display</extracomment>
        <translation>no se puede abrir la pantalla Wayland %1</translation>
    </message>
    <message>
        <source>to run it on a virtual display: %1</source>
        <extracomment>%1: the command</extracomment>
        <translation>para ejecutarlo en una pantalla virtual: %1</translation>
    </message>
    <message>
        <source>cannot start</source>
        <extracomment>heading of a failure while the window is built</extracomment>
        <translation>no se puede iniciar</translation>
    </message>
</context>
<context>
    <name>Speech</name>
    <message>
        <source>Increase scale</source>
        <extracomment>accessible name of the scale's up arrow, spoken, never shown</extracomment>
        <translation>Aumentar la escala</translation>
    </message>
    <message>
        <source>Decrease scale</source>
        <extracomment>accessible name of the scale's down arrow, spoken, never shown</extracomment>
        <translation>Reducir la escala</translation>
    </message>
    <message>
        <source>from %1 to %2</source>
        <extracomment>accessible description of the scale field: its range, %1 the least and %2 the greatest scale</extracomment>
        <translation>de %1 a %2</translation>
    </message>
    <message>
        <source>%1 times %2</source>
        <extracomment>spoken for a product of two lengths written c·q; %1 and %2 are single letters</extracomment>
        <translation>%1 por %2</translation>
    </message>
</context>
</TS>
