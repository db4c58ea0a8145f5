<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="nl" sourcelanguage="en">
<!-- Unfinished on purpose: the texts it lacks show the source text, never another language. -->
<context>
    <name>Chip</name>
    <message>
        <source>Remove</source>
        <translation>Verwijderen</translation>
    </message>
</context>
<context>
    <name>ListItemDragHandle</name>
    <message>
        <source>Move</source>
        <translation>Verplaatsen</translation>
    </message>
</context>
</TS>
