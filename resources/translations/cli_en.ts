<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en">
<context>
    <name>kest-config</name>
    <message numerus="yes">
        <location filename="../../cli/MonitorCommand.cpp" line="+200"/>
        <source>%n frame(s), %1 bad</source>
        <translation>
            <numerusform>%n frame, %1 bad</numerusform>
            <numerusform>%n frames, %1 bad</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+3"/>
        <source>%n whole configuration(s), %1 incomplete</source>
        <translation>
            <numerusform>%n whole configuration, %1 incomplete</numerusform>
            <numerusform>%n whole configurations, %1 incomplete</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+10"/>
        <source>%1 of the %n configuration(s) asked for arrived</source>
        <translation>
            <numerusform>%1 of the %n configuration asked for arrived</numerusform>
            <numerusform>%1 of the %n configurations asked for arrived</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location filename="../../cli/FleetTable.cpp" line="+51"/>
        <source>%1 of %n target(s) succeeded.</source>
        <extracomment>%1 is how many succeeded, %n how many targets the run had.</extracomment>
        <translation>
            <numerusform>%1 of %n target succeeded.</numerusform>
            <numerusform>%1 of %n targets succeeded.</numerusform>
        </translation>
    </message>
</context>
</TS>
