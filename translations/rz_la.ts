<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="la">
<context>
    <name>Startup</name>
    <message>
        <source>no display (DISPLAY is not set)</source>
        <extracomment>nothing names a display</extracomment>
        <translation>nullum visorium (DISPLAY non definitum)</translation>
    </message>
    <message>
        <source>cannot open the display %1</source>
        <extracomment>%1: the X display</extracomment>
        <translation>visorium %1 aperiri non potest</translation>
    </message>
    <message>
        <source>cannot open the Wayland display %1</source>
        <extracomment>%1: the Wayland display</extracomment>
        <translation>visorium Wayland %1 aperiri non potest</translation>
    </message>
    <message>
        <source>to run it on a virtual display: %1</source>
        <extracomment>%1: the command</extracomment>
        <translation>ut in visorio ficto curratur: %1</translation>
    </message>
    <message>
        <source>cannot start</source>
        <extracomment>heading of a failure while the window is built</extracomment>
        <translation>incipi non potest</translation>
    </message>
</context>
<context>
    <name>FileWriting</name>
    <message>
        <source>no space left on the disk</source>
        <extracomment>the disk or file system is full</extracomment>
        <translation>in disco spatium non iam est</translation>
    </message>
    <message>
        <source>the disk quota is used up</source>
        <extracomment>the user's share of the disk is full</extracomment>
        <translation>pars disci concessa consumpta est</translation>
    </message>
    <message>
        <source>the file system is read-only</source>
        <extracomment>mounted read-only, or a write-protected medium</extracomment>
        <translation>systema fasciculorum tantum legi potest</translation>
    </message>
    <message>
        <source>permission denied</source>
        <extracomment>the user may not write the file or create files in the folder</extracomment>
        <translation>licentia negata</translation>
    </message>
    <message>
        <source>operation not permitted</source>
        <extracomment>the system does not allow the operation to this user</extracomment>
        <translation>actio non permissa</translation>
    </message>
    <message>
        <source>no such file or folder</source>
        <extracomment>a folder of the path does not exist</extracomment>
        <translation>fasciculus aut directorium non exstat</translation>
    </message>
    <message>
        <source>a part of the path is not a folder</source>
        <translation>pars viae directorium non est</translation>
    </message>
    <message>
        <source>this is a folder</source>
        <extracomment>the name given is that of a folder</extracomment>
        <translation>hoc directorium est</translation>
    </message>
    <message>
        <source>the file name is too long</source>
        <translation>nomen fasciculi nimis longum est</translation>
    </message>
    <message>
        <source>too many levels of symbolic links</source>
        <translation>nimis multi gradus nexuum symbolicorum</translation>
    </message>
    <message>
        <source>input/output error</source>
        <extracomment>the disk or the network file system failed</extracomment>
        <translation>error introitus et exitus</translation>
    </message>
    <message>
        <source>not enough memory</source>
        <translation>memoria non sufficit</translation>
    </message>
    <message>
        <source>the file is in use by a running program</source>
        <translation>fasciculus a programmate currente adhibetur</translation>
    </message>
    <message>
        <source>the file is too large</source>
        <translation>fasciculus nimis magnus est</translation>
    </message>
    <message>
        <source>the file or folder is busy</source>
        <translation>fasciculus aut directorium occupatum est</translation>
    </message>
    <message>
        <source>not a regular file (a pipe, socket or device)</source>
        <extracomment>the name is that of something other than a file</extracomment>
        <translation>non fasciculus ordinarius (tubus, nidus aut instrumentum)</translation>
    </message>
</context>
<context>
    <name>CommandLineOutput</name>
    <message>
        <source>the text cannot be written to the standard output: %1</source>
        <extracomment>after --help or --version; %1: the system's reason</extracomment>
        <translation>textus in exitum ordinarium scribi non potest: %1</translation>
    </message>
</context>
</TS>
