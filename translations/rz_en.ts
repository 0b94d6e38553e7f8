<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en">
<context>
    <name>Startup</name>
    <message>
        <source>no display (DISPLAY is not set)</source>
        <extracomment>nothing names a display</extracomment>
        <translation>no display (DISPLAY is not set)</translation>
    </message>
    <message>
        <source>cannot open the display %1</source>
        <extracomment>%1: the X display</extracomment>
        <translation>cannot open the display %1</translation>
    </message>
    <message>
        <source>cannot open the Wayland display %1</source>
        <extracomment>%1: the Wayland display</extracomment>
        <translation>cannot open the Wayland display %1</translation>
    </message>
    <message>
        <source>to run it on a virtual display: %1</source>
        <extracomment>%1: the command</extracomment>
        <translation>to run it on a virtual display: %1</translation>
    </message>
    <message>
        <source>cannot start</source>
        <extracomment>heading of a failure while the window is built</extracomment>
        <translation>cannot start</translation>
    </message>
</context>
<context>
    <name>FileWriting</name>
    <message>
        <source>no space left on the disk</source>
        <extracomment>the disk or file system is full</extracomment>
        <translation>no space left on the disk</translation>
    </message>
    <message>
        <source>the disk quota is used up</source>
        <extracomment>the user's share of the disk is full</extracomment>
        <translation>the disk quota is used up</translation>
    </message>
    <message>
        <source>the file system is read-only</source>
        <extracomment>mounted read-only, or a write-protected medium</extracomment>
        <translation>the file system is read-only</translation>
    </message>
    <message>
        <source>permission denied</source>
        <extracomment>the user may not write the file or create files in the folder</extracomment>
        <translation>permission denied</translation>
    </message>
    <message>
        <source>operation not permitted</source>
        <extracomment>the system does not allow the operation to this user</extracomment>
        <translation>operation not permitted</translation>
    </message>
    <message>
        <source>no such file or folder</source>
        <extracomment>a folder of the path does not exist</extracomment>
        <translation>no such file or folder</translation>
    </message>
    <message>
        <source>a part of the path is not a folder</source>
        <translation>a part of the path is not a folder</translation>
    </message>
    <message>
        <source>this is a folder</source>
        <extracomment>the name given is that of a folder</extracomment>
        <translation>this is a folder</translation>
    </message>
    <message>
        <source>the file name is too long</source>
        <translation>the file name is too long</translation>
    </message>
    <message>
        <source>too many levels of symbolic links</source>
        <translation>too many levels of symbolic links</translation>
    </message>
    <message>
        <source>input/output error</source>
        <extracomment>the disk or the network file system failed</extracomment>
        <translation>input/output error</translation>
    </message>
    <message>
        <source>not enough memory</source>
        <translation>not enough memory</translation>
    </message>
    <message>
        <source>the file is in use by a running program</source>
        <translation>the file is in use by a running program</translation>
    </message>
    <message>
        <source>the file is too large</source>
        <translation>the file is too large</translation>
    </message>
    <message>
        <source>the file or folder is busy</source>
        <translation>the file or folder is busy</translation>
    </message>
    <message>
        <source>not a regular file (a pipe, socket or device)</source>
        <extracomment>the name is that of something other than a file</extracomment>
        <translation>not a regular file (a pipe, socket or device)</translation>
    </message>
</context>
<context>
    <name>CommandLineOutput</name>
    <message>
        <source>the text cannot be written to the standard output: %1</source>
        <extracomment>after --help or --version; %1: the system's reason</extracomment>
        <translation>the text cannot be written to the standard output: %1</translation>
    </message>
</context>
</TS>
