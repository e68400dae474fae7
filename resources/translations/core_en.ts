<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en">
<context>
    <name>FrameCheck</name>
    <message numerus="yes">
        <location filename="../../core/FrameCheck.cpp" line="+86"/>
        <source>%n byte(s) where a frame has %1</source>
        <translation>
            <numerusform>%n byte where a frame has %1</numerusform>
            <numerusform>%n bytes where a frame has %1</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>Inventory</name>
    <message numerus="yes">
        <location filename="../../core/Inventory.cpp" line="+297"/>
        <source>%n field(s) where the header has %1; a comma or a column is missing.</source>
        <translation>
            <numerusform>%n field where the header has %1; a comma or a column is missing.</numerusform>
            <numerusform>%n fields where the header has %1; a comma or a column is missing.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+5"/>
        <source>%n field(s) where the header has %1; a field with a comma in it needs quotes.</source>
        <translation>
            <numerusform>%n field where the header has %1; a field with a comma in it needs quotes.</numerusform>
            <numerusform>%n fields where the header has %1; a field with a comma in it needs quotes.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>SendSequence</name>
    <message numerus="yes">
        <location filename="../../core/SendSequence.cpp" line="+67"/>
        <source>The configuration was not sent to Kest: %1 did not open, so %n of the %2 frames were skipped.</source>
        <translation>
            <numerusform>The configuration was not sent to Kest: %1 did not open, so %n of the %2 frames were skipped.</numerusform>
            <numerusform>The configuration was not sent to Kest: %1 did not open, so %n of the %2 frames were skipped.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>SiteFile</name>
    <message numerus="yes">
        <location filename="../../core/SiteFileReader.cpp" line="+47"/>
        <source>%1 (cut short, %n bytes)</source>
        <translation>
            <numerusform>%1 (cut short, %n byte)</numerusform>
            <numerusform>%1 (cut short, %n bytes)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+353"/>
        <source>%n more key(s) that (is|are) not part of a site file (is|are) kept as (it is|they are), not used.</source>
        <translation>
            <numerusform>%n more key that is not part of a site file is kept as it is, not used.</numerusform>
            <numerusform>%n more keys that are not part of a site file are kept as they are, not used.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location filename="../../core/SiteFileWriter.cpp" line="+299"/>
        <source>The name(s) of %1 cannot be saved: %2 has zones 1 to %3 only. Take (it|them) away in Site Details, or choose a configuration with %4 zones.</source>
        <translation>
            <numerusform>The name of %1 cannot be saved: %2 has zones 1 to %3 only. Take it away in Site Details, or choose a configuration with %4 zones.</numerusform>
            <numerusform>The names of %1 cannot be saved: %2 has zones 1 to %3 only. Take them away in Site Details, or choose a configuration with %4 zones.</numerusform>
        </translation>
    </message>
</context>
</TS>
