<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en">
<context>
    <name>kest-config</name>
    <message numerus="yes">
        <location filename="../../cli/MonitorCommand.cpp" line="+205"/>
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
        <location filename="../../cli/FleetTable.cpp" line="+53"/>
        <source>%1 of %n target(s) succeeded.</source>
        <extracomment>%1 is how many succeeded, %n how many targets the run had.</extracomment>
        <translation>
            <numerusform>%1 of %n target succeeded.</numerusform>
            <numerusform>%1 of %n targets succeeded.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location filename="../../cli/FleetPlan.cpp" line="+48"/>
        <source>%n adapter(s) have the USB serial number %1 (%2): name the Kest&apos;s one by its path.</source>
        <extracomment>%n adapters, never fewer than two; %1 the serial number, %2 their paths.</extracomment>
        <translation>
            <numerusform>%n adapter has the USB serial number %1 (%2): name the Kest&apos;s one by its path.</numerusform>
            <numerusform>%n adapters have the USB serial number %1 (%2): name the Kest&apos;s one by its path.</numerusform>
        </translation>
    </message>
</context>
</TS>
