<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en">
<context>
    <name>ActionButtonWidget</name>
    <message>
        <source>Action...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>BLOCK [F1]</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>TURNOVER [F2]</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>STEAL [F3]</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ASSIST [F4]</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DEF FOUL</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OFF FOUL</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>TEC FOUL</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>FOULS DRAWN</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DEF REBOUND</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OFF REBOUND</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>FB SUCCESS</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>FB FAILED</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>FREE THROW</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Application</name>
    <message>
        <source>Morvane Sports Software</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>https://www.morvane.example/</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copyright © 2016-2026 Morvane Sports Software. All rights reserved. &lt;a href=&quot;https://www.morvane.example/&quot;&gt;www.morvane.example&lt;/a&gt;</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>BasePrintHelper</name>
    <message>
        <source>Powered by Morvane (%1)</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ClockSourceFilter</name>
    <message>
        <source>The clock source &quot;%1&quot; cannot be found: clock datagrams from it are ignored.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CourtWidget</name>
    <message>
        <source>Miss</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Blocked</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Db</name>
    <message>
        <source>RULENAME</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sample Season</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Team A</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Team B</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Player %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The database %1 cannot be opened: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The database %1 is locked by another program.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The database %1 cannot be read: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A new database %1 cannot be written: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The database %1 cannot be written: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The database %1 is of another version and cannot be moved aside to %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The database was of another version. It was moved aside to %1 and a new database was built.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The database undid the open writes after an error.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The database file could not be read as a database: it is empty, cut short or of another kind. It was moved aside to %1 and a new database was built.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The database %1 cannot be read as it is and cannot be moved aside to %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The database is damaged. It was moved aside to %1, where it is kept for repair, and a new database was built.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DetailedPrintHelper</name>
    <message>
        <source>Error when load season info.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error when load team info.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error when load rule info.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Team: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Coach: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Time</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PTS</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>1 Points</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>2 Points</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>3 Points</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Free Throw</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rebounds</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fast Break</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>BS</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>AS</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ST</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>TO</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>FR</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>F</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>+/-</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>FG</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>FGA</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>FT</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>FTA</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OR</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DR</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>TR</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>FB</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>FBA</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Team</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Total</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Period %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OT%1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error when print title.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error when print team info.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error when print sum info.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>EventInfo</name>
    <message>
        <source>Start Period</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>End Period</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Substitution</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Timeout</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Shot</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Block</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Turnover</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Steal</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Assist</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Defensive Foul</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Offensive Foul</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Technical Foul</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fouls Drawn</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Defensive Rebound</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Offensive Rebound</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fast Break</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Free Throw</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Manual Score</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>In (Starter)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>In</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Out</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Full</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Partial</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>One Point Miss</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>One Point Blocked</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>One Point Made</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Two Point Miss</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Two Point Blocked</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Two Point Made</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Three Point Miss</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Three Point Blocked</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Three Point Made</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel Point</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Success</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Failed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Free Throw Miss</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Free Throw Violation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Free Throw Made</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>+1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>+2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>+3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>-1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>EventItemDelegate</name>
    <message>
        <source>Full</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Partial</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>One Point Miss</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>One Point Made</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>One Point Blocked</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Two Point Miss</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Two Point Made</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Two Point Blocked</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Three Point Miss</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Three Point Made</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Three Point Blocked</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel Point</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Success</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Failed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Free Throw Miss</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Free Throw Made</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Free Throw Violation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>+1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>+2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>+3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>-1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>EventWidget</name>
    <message>
        <source>Period</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Time</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Team</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Player</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Action</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Result</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remove</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error when load team info.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error when load player info.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wrong event index.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Item not exists.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ExcelFileExporter</name>
    <message>
        <source>Score: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 : %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Time</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PTS</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>2 Points</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>FG</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>FGA</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>3 Points</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Free Throw</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rebounds</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OR</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DR</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>TR</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fast Break</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>FB</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>FBA</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>BS</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>AS</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ST</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>TO</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>FR</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>F</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>+/-</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Team: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Coach: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OT%1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>FT</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>FTA</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Team</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Total</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Period %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>name</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>FreeThrowWidget</name>
    <message>
        <source>Free Throw...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Free Throw:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Player Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>1st </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>2nd </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>3rd </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Made</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Missed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Violation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Done</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error when load player info.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error when load team info.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>HotspotsPrintHelper</name>
    <message>
        <source>Error when load season info.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error when print team hotspots.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error when print player hotspots.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error when print title.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error when load team info.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>2 Points: %1/%2 %3%</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>3 Points:  %1/%2 %3%</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Free Throw: %1/%2 %3%</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error when load player info.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Player: (%1) %2</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>InstanceLock</name>
    <message>
        <source>QUORRAL is already running for this user. Use the open window, or close it first.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The user folder %1 cannot be written.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>LiveDataSettingsDialog</name>
    <message>
        <source>Settings...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Glyphor(LUMET)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>IP Address :</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Data Broadcast</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>View Protocol</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Online Statistics:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>URL:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>Quorral - %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Left click: Miss, Right click: Shot</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error when update match info.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error when update player stats info.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error when load team info.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>System</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reset</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Report...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save to Text File...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save to Excel File...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Exit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Match Control</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Start Timer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pause Timer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stop Timer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Start Next Period</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Swap Teams</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Block</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Turnover</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Steal</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Assist</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 Full Timeout</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 Partial Timeout</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remove Last Event</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Score Link</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Settings...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Live Data</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Help</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Manual...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Quick Guide</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Are you sure to close the match?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Are you sure to stop the timer?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Shot By</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Block By</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Turnover By</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Steal By</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Assist By</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Defensive Foul By</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Offensive Foul By</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Technical Foul By</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fouls Drawn By</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Defensive Rebound By</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Offensive Rebound By</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fast Break By</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Free Throw By</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select Shot Position</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wrong sender of shot place selected signal.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wrong sender of shot method selected signal.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wrong sender of player selected signal.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select an action first</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wrong sender of modify score signal.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Are you sure to delete the event &apos;%1&apos;?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Are you sure to reset the match?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error when remove event info.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Can not found player stats info.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>quorral_manual_eng.pdf</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Text File (*.txt)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Excel File (*.xlsx)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save failed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The last action was not stored in the database and has been undone. Try again once the cause is gone.

%1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&quot;%1&quot; not recorded: %2 has no point in period %3.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>MatchController</name>
    <message>
        <source>Error when open match info.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>OpenMatchDialog</name>
    <message>
        <source>Language:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>English</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Season:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>New ...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Edit ...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remove</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>New</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Team:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Exists</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Team1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Team2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Date</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Report...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Score Link</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Score Link:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>None</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Connection:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>-</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Settings...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Quorral - %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error when get season info list.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error when get team info list.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error when get match info list.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Team: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Leader: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Coach: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Players: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error when get player info list.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> %1: %2 *
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> %1: %2
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please select the team.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please select two different teams to start the match.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error when insert match info.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please select one game to open.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error when delete match info.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error when delete event info.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error when delete playerstats info.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>All teams and matches of this season will be deleted. Are you sure to delete it?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error when delete season info.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please select one game.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Are you sure to delete the match?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save to Text File...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save to Excel File...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Connected</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Disconnected</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error when load match info.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error when load player stats info list.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error when load event info list.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Text File (*.txt)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Excel File (*.xlsx)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save failed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Chinese Simplified</source>
        <translation>简体中文</translation>
    </message>
    <message>
        <source>Chinese Traditional</source>
        <translation>繁體中文</translation>
    </message>
</context>
<context>
    <name>PeriodScoreWidget</name>
    <message>
        <source>OT%1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PlayerStatsEditDialog</name>
    <message>
        <source>Player Stats...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Player Number:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Player Name:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Two Point Attempt:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Two Point Made:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Three Point Attempt:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Three Point Made:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Free Throw Attempt:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Free Throw Made:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Defensive Rebound:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Offensive Rebound:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Defensive Foul:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Offensive Foul:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Assist:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Turnover:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Block:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Steal:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>On Court Time:</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PlayerStatsWidget</name>
    <message>
        <source>#</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Player Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pts</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ast</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reb</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fl</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Edit</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PrintController</name>
    <message>
        <source>Error when begin print.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error when end print.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The printer did not take the job.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The report could not be made.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PrintStyleSelectDialog</name>
    <message>
        <source>Print...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Print</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Close</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Standard</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Detailed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hotspots</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please select the match.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PDF File (*.pdf)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error when save PDF file.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error when print.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The file that was there is kept as it was.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No file was written.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>QSQLiteDriver</name>
    <message>
        <source>Unable to commit transaction</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>QuickGuideWidget</name>
    <message>
        <source>Start / Stop the Timer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Modify team score manually</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Left Click: Shot Miss
Right Click: Shot Made
Middle Click: Shot Miss or Blocked</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>On court players</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Left Click: Choose player
Right Click: Substitution</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Player Stats</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>List of all events
Double click on the item to modify</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>RuleConfigDialog</name>
    <message>
        <source>Rule Configure...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rule:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Parameters:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Player Numbers:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Period Numbers:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>4</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Period Length:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Overtime Period Length:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Not Reset</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>End of Half</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reset Timeout Times:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>End of Period</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reset Team Fouls Times:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error when get rule info list.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error when update rule info.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error when load rule info.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error when insert rule info.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error when get season info list.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This rule is used by a season and cannot be deleted.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Are you sure to delete this rule?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error when delete rule info.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Standard Points:</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>RuleNameInputDialog</name>
    <message>
        <source>Create New Rule...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rule Name: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>* Rule will be created according to the FIBA rule.
  You can modify it then.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ScoreLinkSettings</name>
    <message>
        <source>Settings...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>None</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vantor</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rask</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>IP Address :</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Model:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Comm Port:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A match is open: the new settings take effect when the next match is opened.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ScoreboardWidget</name>
    <message>
        <source>TIME</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PERIOD</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>FOUL</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>TIMEOUT</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SeasonConfigDialog</name>
    <message>
        <source>Season Configure...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Season Name:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rule:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Teams</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add Team</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remove Team</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Team Detail</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Team Name:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Leader:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Memo:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nick Name:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Coach:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Players</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add Player</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remove Player</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Player Detail</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Number:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Name:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Starting Player:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error when begin season transaction.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>New Season</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>RULENAME</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please create a rule.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error when insert season info.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error when load season info.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error when get rule info list.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error when get team info list.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error when get player info list.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error when update team info.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error when update player info.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error when begin rule transaction.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error when keep rule info.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error when undo rule info.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error when load team info.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error when load player info.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>New Team</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error when insert team info.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>All players of this team will be deleted. Are you sure to delete it?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error when delete team info.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Player</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error when insert player info.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Are you sure to delete this player?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error when delete player info.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Text Files (*.txt)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error when update season info.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error when commit season info.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error when rollback season info.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please enter the team name.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This file is not a list of names in UTF-8, GB18030 or Big5. No player was imported.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Players imported: %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Not imported, over the limit of %1 players: %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please enter the season name.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Import Players</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Import players failed.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>StandardPrintHelper</name>
    <message>
        <source>Error when load season info.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error when load team info.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error when load rule info.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Team: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Coach: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Time</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PTS</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>1 Points</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>2 Points</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>3 Points</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Free Throw</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rebounds</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fast Break</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>BS</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>AS</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ST</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>TO</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>FR</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>F</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>+/-</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>FG</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>FGA</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>FT</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>FTA</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OR</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DR</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>TR</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>FB</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>FBA</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Team</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Total</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Period %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OT%1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error when print title.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Score: %1 : %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error when print team info.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error when print sum info.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SystemStatusWidget</name>
    <message>
        <source>Score Link:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>-</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Connected</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Disconnected</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TeamScoreEditWidget</name>
    <message>
        <source>Score...</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TextFileExporter</name>
    <message>
        <source>Error when open file.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save failed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Time</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PTS</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>TwoFG</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>TwoFGA</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ThreeFG</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ThreeFGA</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>FreeFG</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>FreeFGA</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OR</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DR</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>TR</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>FB</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>FBA</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>BS</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>AS</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ST</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>TO</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>FR</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>F</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>+/-</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TimerWidget</name>
    <message>
        <source>Start</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pause</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>+</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>-</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stop</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Are you sure to stop the timer?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Resume</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>VantorController</name>
    <message>
        <source>Error when insert event info.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error when remove event info.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
