<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context><name>AboutContent</name>
<message><source>Copy version information</source><translation>Versionsangaben kopieren</translation></message>
<message><source>Version %1</source><translation>Version %1 (de)</translation></message>
</context>
<context><name>AboutPage</name>
<message><source>About %1</source><translation>Über %1</translation></message>
</context>
<context><name>CategorizedSettings</name>
<message><source>Settings</source><translation>Einstellungen</translation></message>
</context>
<context><name>NavigationTabBar</name>
<message><source>Navigation</source><translation>Navigationsleiste</translation></message>
</context>
</TS>
