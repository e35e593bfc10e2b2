<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en">
<context>
    <name>Zymvera</name>
    <message>
        <source>more_from</source>
        <translation>https://en.wikipedia.org/wiki/Enzyme_kinetics</translation>
    </message>
</context>
</TS>
