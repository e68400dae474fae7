<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en">
<context>
    <name>kest::BuildingWindow</name>
    <message numerus="yes">
        <location filename="../../ui/BuildingWindow.cpp" line="0"/>
        <source>Send its site file to each of %n Kest(s)?</source>
        <translation>
            <numerusform>Send its site file to each of %n Kest?</numerusform>
            <numerusform>Send its site file to each of %n Kests?</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location filename="../../ui/BuildingWindow.cpp" line="0"/>
        <source>Sent to all %n Kest(s).</source>
        <translation>
            <numerusform>Sent to the %n Kest.</numerusform>
            <numerusform>Sent to all %n Kests.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location filename="../../ui/BuildingWindow.cpp" line="0"/>
        <source>%1 of %n Kest(s) sent; the others say why in their row.</source>
        <translation>
            <numerusform>%1 of %n Kest sent; the others say why in their row.</numerusform>
            <numerusform>%1 of %n Kests sent; the others say why in their row.</numerusform>
        </translation>
    </message>
</context>
</TS>
