<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="eo">
<context>
    <name>App</name>
    <message>
        <source>kFileOpen</source>
        <translation>&amp;Malfermi dosieron...</translation>
    </message>
    <message>
        <source>kFileQuitShortcut</source>
        <translation> </translation>
    </message>
</context>
</TS>
