<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr" sourcelanguage="en">
<context>
    <name>SpokenWords</name>
    <message>
        <source>%1 switch %2</source>
        <extracomment>A check box read aloud: %1 is the bank&apos;s name as the window shows it (Config1, Config2), %2 the place of the switch from the left, 1 to 8.</extracomment>
        <translation>%1 interrupteur %2</translation>
    </message>
    <message>
        <source>bit %1, value %2</source>
        <extracomment>What a check box stands for: %1 is the bit number, 0 to 15, %2 its value, 1 to 32768, written without digit grouping.</extracomment>
        <translation>bit %1, valeur %2</translation>
    </message>
    <message>
        <source>none</source>
        <extracomment>No switch of the bank is on; stands for %2 in &quot;%1 switches on: %2&quot;.</extracomment>
        <translation>aucun</translation>
    </message>
    <message>
        <source>all</source>
        <extracomment>Every switch of the bank is on; stands for %2 in &quot;%1 switches on: %2&quot;.</extracomment>
        <translation>tous</translation>
    </message>
    <message>
        <source>%1 switches on: %2</source>
        <extracomment>A bank&apos;s picture read aloud: %1 is the bank&apos;s name (Config1, Config2), %2 the places of the switches that are on (&quot;1, 3&quot;), or none or all.</extracomment>
        <translation>%1 interrupteurs activés&#xa0;: %2</translation>
    </message>
    <message>
        <source>Increase</source>
        <extracomment>The address field&apos;s step buttons, as a screen reader names them.</extracomment>
        <translation>Augmenter</translation>
    </message>
    <message>
        <source>Decrease</source>
        <translation>Diminuer</translation>
    </message>
    <message>
        <source>Close</source>
        <extracomment>The close button of the title bar Vorl draws itself, as a screen reader names it.</extracomment>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>Minimise</source>
        <extracomment>The minimise button of the title bar Vorl draws itself, as a screen reader names it.</extracomment>
        <translation>Réduire</translation>
    </message>
</context>
<context>
    <name>StartFailure</name>
    <message>
        <source>Vorl: no display: neither DISPLAY nor WAYLAND_DISPLAY is set</source>
        <translation>Vorl&#xa0;: aucun affichage&#xa0;: ni DISPLAY ni WAYLAND_DISPLAY n’est défini</translation>
    </message>
    <message>
        <source> or </source>
        <extracomment>Joins two of the things Vorl tried, in &quot;Vorl: cannot %1&quot;.</extracomment>
        <translation> ou </translation>
    </message>
    <message>
        <source>open display &quot;%1&quot;</source>
        <extracomment>An X11 display; %1 is its name, as in DISPLAY.</extracomment>
        <translation>d’ouvrir l’affichage «&#xa0;%1&#xa0;»</translation>
    </message>
    <message>
        <source>open Wayland display &quot;%1&quot;</source>
        <extracomment>%1 is the Wayland display&apos;s name, as in WAYLAND_DISPLAY.</extracomment>
        <translation>d’ouvrir l’affichage Wayland «&#xa0;%1&#xa0;»</translation>
    </message>
    <message>
        <source>start the Qt platform &quot;%1&quot;</source>
        <extracomment>%1 is a name from QT_QPA_PLATFORM.</extracomment>
        <translation>de démarrer la plateforme Qt «&#xa0;%1&#xa0;»</translation>
    </message>
    <message>
        <source>Vorl: cannot %1</source>
        <extracomment>%1 is what Vorl tried: one or more of &quot;open display ...&quot; joined by &quot; or &quot;.</extracomment>
        <translation>Vorl&#xa0;: impossible %1</translation>
    </message>
    <message>
        <source>Vorl: lost the connection to Wayland display &quot;%1&quot;</source>
        <translation>Vorl&#xa0;: connexion perdue avec l’affichage Wayland «&#xa0;%1&#xa0;»</translation>
    </message>
    <message>
        <source>Vorl: lost the connection to display &quot;%1&quot;</source>
        <translation>Vorl&#xa0;: connexion perdue avec l’affichage «&#xa0;%1&#xa0;»</translation>
    </message>
    <message>
        <source>Vorl: no X display: DISPLAY is not set</source>
        <translation>Vorl&#xa0;: aucun affichage X&#xa0;: DISPLAY n’est pas défini</translation>
    </message>
</context>
<context>
    <name>WaylandBell</name>
    <message>
        <source>Vorl: no bell on Wayland: %1</source>
        <extracomment>%1 is why the bell&apos;s module did not load, as Qt says it.</extracomment>
        <translation>Vorl&#xa0;: pas de signal sonore sous Wayland&#xa0;: %1</translation>
    </message>
</context>
</TS>
