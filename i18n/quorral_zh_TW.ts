<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_TW">
    <context>
        <name>ActionButtonWidget</name>
        <message>
            <source>Action...</source>
            <translation>動作...</translation>
        </message>
        <message>
            <source>BLOCK [F1]</source>
            <translation>阻攻 [F1]</translation>
        </message>
        <message>
            <source>TURNOVER [F2]</source>
            <translation>失誤 [F2]</translation>
        </message>
        <message>
            <source>STEAL [F3]</source>
            <translation>抄截 [F3]</translation>
        </message>
        <message>
            <source>ASSIST [F4]</source>
            <translation>助攻 [F4]</translation>
        </message>
        <message>
            <source>DEF FOUL</source>
            <translation>防守犯規</translation>
        </message>
        <message>
            <source>OFF FOUL</source>
            <translation>進攻犯規</translation>
        </message>
        <message>
            <source>TEC FOUL</source>
            <translation>技術犯規</translation>
        </message>
        <message>
            <source>FOULS DRAWN</source>
            <translation>被犯規</translation>
        </message>
        <message>
            <source>DEF REBOUND</source>
            <translation>防守籃板</translation>
        </message>
        <message>
            <source>OFF REBOUND</source>
            <translation>進攻籃板</translation>
        </message>
        <message>
            <source>FB SUCCESS</source>
            <translation>快攻成功</translation>
        </message>
        <message>
            <source>FB FAILED</source>
            <translation>快攻失敗</translation>
        </message>
        <message>
            <source>FREE THROW</source>
            <translation>罰球</translation>
        </message>
    </context>
    <context>
        <name>Application</name>
        <message>
            <source>Morvane Sports Software</source>
            <translation>莫爾文體育軟體</translation>
        </message>
        <message>
            <source>https://www.morvane.example/</source>
            <translation>https://www.morvane.example/</translation>
        </message>
        <message>
            <source>Copyright © 2016-2026 Morvane Sports Software. All rights reserved. &lt;a href="https://www.morvane.example/"&gt;www.morvane.example&lt;/a&gt;</source>
            <translation>版權所有 © 2016-2026 莫爾文體育軟體。保留所有權利。&lt;a href="https://www.morvane.example/"&gt;www.morvane.example&lt;/a&gt;</translation>
        </message>
    </context>
    <context>
        <name>BasePrintHelper</name>
        <message>
            <source>Powered by Morvane (%1)</source>
            <translation>由 Morvane 提供技術支援（%1）</translation>
        </message>
    </context>
    <context>
        <name>ClockSourceFilter</name>
        <message>
            <source>The clock source "%1" cannot be found: clock datagrams from it are ignored.</source>
            <translation>找不到計時訊號源「%1」：將忽略來自它的計時資料。</translation>
        </message>
    </context>
    <context>
        <name>CourtWidget</name>
        <message>
            <source>Miss</source>
            <translation>未進</translation>
        </message>
        <message>
            <source>Blocked</source>
            <translation>遭阻攻</translation>
        </message>
    </context>
    <context>
        <name>Db</name>
        <message>
            <source>RULENAME</source>
            <translation>CBA</translation>
        </message>
        <message>
            <source>Team A</source>
            <translation>A隊</translation>
        </message>
        <message>
            <source>Team B</source>
            <translation>B隊</translation>
        </message>
        <message>
            <source>Player %1</source>
            <translation>球員%1</translation>
        </message>
        <message>
            <source>The database %1 cannot be opened: %2</source>
            <translation>無法開啟資料庫 %1：%2</translation>
        </message>
        <message>
            <source>The database %1 is locked by another program.</source>
            <translation>資料庫 %1 已被其他程式鎖定。</translation>
        </message>
        <message>
            <source>The database %1 cannot be read: %2</source>
            <translation>無法讀取資料庫 %1：%2</translation>
        </message>
        <message>
            <source>A new database %1 cannot be written: %2</source>
            <translation>無法寫入新資料庫 %1：%2</translation>
        </message>
        <message>
            <source>The database %1 cannot be written: %2</source>
            <translation>無法寫入資料庫 %1：%2</translation>
        </message>
        <message>
            <source>The database %1 is of another version and cannot be moved aside to %2.</source>
            <translation>資料庫 %1 屬於其他版本，無法移至 %2。</translation>
        </message>
        <message>
            <source>The database was of another version. It was moved aside to %1 and a new database was built.</source>
            <translation>原資料庫屬於其他版本，已移至 %1，並已新建資料庫。</translation>
        </message>
        <message>
            <source>Sample Season</source>
            <translation>範例賽季</translation>
        </message>
        <message>
            <source>The database undid the open writes after an error.</source>
            <translation>發生錯誤後，資料庫已撤銷尚未提交的寫入。</translation>
        </message>
        <message>
            <source>The database file could not be read as a database: it is empty, cut short or of another kind. It was moved aside to %1 and a new database was built.</source>
            <translation>原資料庫檔案無法作為資料庫讀取：檔案為空、不完整或不是資料庫。已移至 %1，並已新建資料庫。</translation>
        </message>
        <message>
            <source>The database %1 cannot be read as it is and cannot be moved aside to %2.</source>
            <translation>資料庫 %1 無法按原樣讀取，也無法移至 %2。</translation>
        </message>
        <message>
            <source>The database is damaged. It was moved aside to %1, where it is kept for repair, and a new database was built.</source>
            <translation>原資料庫已損壞，已移至 %1 保留以便修復，並已新建資料庫。</translation>
        </message>
    </context>
    <context>
        <name>DetailedPrintHelper</name>
        <message>
            <source>Error when load season info.</source>
            <translation>載入賽季資訊時發生錯誤。</translation>
        </message>
        <message>
            <source>Error when load team info.</source>
            <translation>載入球隊資訊時發生錯誤。</translation>
        </message>
        <message>
            <source>Error when load rule info.</source>
            <translation>載入規則資訊時發生錯誤。</translation>
        </message>
        <message>
            <source>Team: %1</source>
            <translation>球隊：%1</translation>
        </message>
        <message>
            <source>Coach: %1</source>
            <translation>教練：%1</translation>
        </message>
        <message>
            <source>Name</source>
            <translation>姓名</translation>
        </message>
        <message>
            <source>No</source>
            <translation>背號</translation>
        </message>
        <message>
            <source>Time</source>
            <translation>時間</translation>
        </message>
        <message>
            <source>PTS</source>
            <translation>得分</translation>
        </message>
        <message>
            <source>1 Points</source>
            <translation>1分球</translation>
        </message>
        <message>
            <source>2 Points</source>
            <translation>2分球</translation>
        </message>
        <message>
            <source>3 Points</source>
            <translation>3分球</translation>
        </message>
        <message>
            <source>Free Throw</source>
            <translation>罰球</translation>
        </message>
        <message>
            <source>Rebounds</source>
            <translation>籃板</translation>
        </message>
        <message>
            <source>Fast Break</source>
            <translation>快攻</translation>
        </message>
        <message>
            <source>BS</source>
            <translation>阻攻</translation>
        </message>
        <message>
            <source>AS</source>
            <translation>助攻</translation>
        </message>
        <message>
            <source>ST</source>
            <translation>抄截</translation>
        </message>
        <message>
            <source>TO</source>
            <translation>失誤</translation>
        </message>
        <message>
            <source>FR</source>
            <translation>被犯</translation>
        </message>
        <message>
            <source>F</source>
            <translation>犯規</translation>
        </message>
        <message>
            <source>+/-</source>
            <translation>+/-</translation>
        </message>
        <message>
            <source>FG</source>
            <translation>命中</translation>
        </message>
        <message>
            <source>FGA</source>
            <translation>出手</translation>
        </message>
        <message>
            <source>%</source>
            <translation>%</translation>
        </message>
        <message>
            <source>FT</source>
            <translation>命中</translation>
        </message>
        <message>
            <source>FTA</source>
            <translation>出手</translation>
        </message>
        <message>
            <source>OR</source>
            <translation>進攻</translation>
        </message>
        <message>
            <source>DR</source>
            <translation>防守</translation>
        </message>
        <message>
            <source>TR</source>
            <translation>總數</translation>
        </message>
        <message>
            <source>FB</source>
            <translation>成功</translation>
        </message>
        <message>
            <source>FBA</source>
            <translation>次數</translation>
        </message>
        <message>
            <source>Team</source>
            <translation>全隊</translation>
        </message>
        <message>
            <source>Total</source>
            <translation>合計</translation>
        </message>
        <message>
            <source>Period %1</source>
            <translation>第%1節</translation>
        </message>
        <message>
            <source>OT%1</source>
            <translation>延長%1</translation>
        </message>
        <message>
            <source>Error when print title.</source>
            <translation>列印標題時發生錯誤。</translation>
        </message>
        <message>
            <source>Error when print team info.</source>
            <translation>列印球隊資訊時發生錯誤。</translation>
        </message>
        <message>
            <source>Error when print sum info.</source>
            <translation>列印比分彙總時發生錯誤。</translation>
        </message>
    </context>
    <context>
        <name>EventInfo</name>
        <message>
            <source>Start Period</source>
            <translation>節開始</translation>
        </message>
        <message>
            <source>End Period</source>
            <translation>節結束</translation>
        </message>
        <message>
            <source>Substitution</source>
            <translation>換人</translation>
        </message>
        <message>
            <source>Timeout</source>
            <translation>暫停</translation>
        </message>
        <message>
            <source>Shot</source>
            <translation>投籃</translation>
        </message>
        <message>
            <source>Block</source>
            <translation>阻攻</translation>
        </message>
        <message>
            <source>Turnover</source>
            <translation>失誤</translation>
        </message>
        <message>
            <source>Steal</source>
            <translation>抄截</translation>
        </message>
        <message>
            <source>Assist</source>
            <translation>助攻</translation>
        </message>
        <message>
            <source>Defensive Foul</source>
            <translation>防守犯規</translation>
        </message>
        <message>
            <source>Offensive Foul</source>
            <translation>進攻犯規</translation>
        </message>
        <message>
            <source>Technical Foul</source>
            <translation>技術犯規</translation>
        </message>
        <message>
            <source>Fouls Drawn</source>
            <translation>被犯規</translation>
        </message>
        <message>
            <source>Defensive Rebound</source>
            <translation>防守籃板</translation>
        </message>
        <message>
            <source>Offensive Rebound</source>
            <translation>進攻籃板</translation>
        </message>
        <message>
            <source>Fast Break</source>
            <translation>快攻</translation>
        </message>
        <message>
            <source>Free Throw</source>
            <translation>罰球</translation>
        </message>
        <message>
            <source>Manual Score</source>
            <translation>手動計分</translation>
        </message>
        <message>
            <source>In (Starter)</source>
            <translation>上場（先發）</translation>
        </message>
        <message>
            <source>In</source>
            <translation>上場</translation>
        </message>
        <message>
            <source>Out</source>
            <translation>下場</translation>
        </message>
        <message>
            <source>Full</source>
            <translation>長暫停</translation>
        </message>
        <message>
            <source>Partial</source>
            <translation>短暫停</translation>
        </message>
        <message>
            <source>One Point Miss</source>
            <translation>一分球未進</translation>
        </message>
        <message>
            <source>One Point Blocked</source>
            <translation>一分球遭阻攻</translation>
        </message>
        <message>
            <source>One Point Made</source>
            <translation>一分球命中</translation>
        </message>
        <message>
            <source>Two Point Miss</source>
            <translation>兩分球未進</translation>
        </message>
        <message>
            <source>Two Point Blocked</source>
            <translation>兩分球遭阻攻</translation>
        </message>
        <message>
            <source>Two Point Made</source>
            <translation>兩分球命中</translation>
        </message>
        <message>
            <source>Three Point Miss</source>
            <translation>三分球未進</translation>
        </message>
        <message>
            <source>Three Point Blocked</source>
            <translation>三分球遭阻攻</translation>
        </message>
        <message>
            <source>Three Point Made</source>
            <translation>三分球命中</translation>
        </message>
        <message>
            <source>Cancel Point</source>
            <translation>取消得分</translation>
        </message>
        <message>
            <source>Success</source>
            <translation>成功</translation>
        </message>
        <message>
            <source>Failed</source>
            <translation>失敗</translation>
        </message>
        <message>
            <source>Free Throw Miss</source>
            <translation>罰球未進</translation>
        </message>
        <message>
            <source>Free Throw Violation</source>
            <translation>罰球違例</translation>
        </message>
        <message>
            <source>Free Throw Made</source>
            <translation>罰球命中</translation>
        </message>
        <message>
            <source>+1</source>
            <translation>+1</translation>
        </message>
        <message>
            <source>+2</source>
            <translation>+2</translation>
        </message>
        <message>
            <source>+3</source>
            <translation>+3</translation>
        </message>
        <message>
            <source>-1</source>
            <translation>-1</translation>
        </message>
    </context>
    <context>
        <name>EventItemDelegate</name>
        <message>
            <source>Full</source>
            <translation>長暫停</translation>
        </message>
        <message>
            <source>Partial</source>
            <translation>短暫停</translation>
        </message>
        <message>
            <source>One Point Miss</source>
            <translation>一分球未進</translation>
        </message>
        <message>
            <source>One Point Made</source>
            <translation>一分球命中</translation>
        </message>
        <message>
            <source>One Point Blocked</source>
            <translation>一分球遭阻攻</translation>
        </message>
        <message>
            <source>Two Point Miss</source>
            <translation>兩分球未進</translation>
        </message>
        <message>
            <source>Two Point Made</source>
            <translation>兩分球命中</translation>
        </message>
        <message>
            <source>Two Point Blocked</source>
            <translation>兩分球遭阻攻</translation>
        </message>
        <message>
            <source>Three Point Miss</source>
            <translation>三分球未進</translation>
        </message>
        <message>
            <source>Three Point Made</source>
            <translation>三分球命中</translation>
        </message>
        <message>
            <source>Three Point Blocked</source>
            <translation>三分球遭阻攻</translation>
        </message>
        <message>
            <source>Cancel Point</source>
            <translation>取消得分</translation>
        </message>
        <message>
            <source>Success</source>
            <translation>成功</translation>
        </message>
        <message>
            <source>Failed</source>
            <translation>失敗</translation>
        </message>
        <message>
            <source>Free Throw Miss</source>
            <translation>罰球未進</translation>
        </message>
        <message>
            <source>Free Throw Made</source>
            <translation>罰球命中</translation>
        </message>
        <message>
            <source>Free Throw Violation</source>
            <translation>罰球違例</translation>
        </message>
        <message>
            <source>+1</source>
            <translation>+1</translation>
        </message>
        <message>
            <source>+2</source>
            <translation>+2</translation>
        </message>
        <message>
            <source>+3</source>
            <translation>+3</translation>
        </message>
        <message>
            <source>-1</source>
            <translation>-1</translation>
        </message>
    </context>
    <context>
        <name>EventWidget</name>
        <message>
            <source>Period</source>
            <translation>節</translation>
        </message>
        <message>
            <source>Time</source>
            <translation>時間</translation>
        </message>
        <message>
            <source>Team</source>
            <translation>球隊</translation>
        </message>
        <message>
            <source>Player</source>
            <translation>球員</translation>
        </message>
        <message>
            <source>Action</source>
            <translation>動作</translation>
        </message>
        <message>
            <source>Result</source>
            <translation>結果</translation>
        </message>
        <message>
            <source>Remove</source>
            <translation>刪除</translation>
        </message>
        <message>
            <source>Wrong event index.</source>
            <translation>事件索引錯誤。</translation>
        </message>
        <message>
            <source>Error when load team info.</source>
            <translation>載入球隊資訊時發生錯誤。</translation>
        </message>
        <message>
            <source>Error when load player info.</source>
            <translation>載入球員資訊時發生錯誤。</translation>
        </message>
        <message>
            <source>Item not exists.</source>
            <translation>該項目不存在。</translation>
        </message>
    </context>
    <context>
        <name>ExcelFileExporter</name>
        <message>
            <source>Score: </source>
            <translation>比分：</translation>
        </message>
        <message>
            <source>%1 : %2</source>
            <translation>%1 : %2</translation>
        </message>
        <message>
            <source>No</source>
            <translation>背號</translation>
        </message>
        <message>
            <source>Time</source>
            <translation>時間</translation>
        </message>
        <message>
            <source>PTS</source>
            <translation>得分</translation>
        </message>
        <message>
            <source>2 Points</source>
            <translation>兩分球</translation>
        </message>
        <message>
            <source>FG</source>
            <translation>命中</translation>
        </message>
        <message>
            <source>FGA</source>
            <translation>出手</translation>
        </message>
        <message>
            <source>%</source>
            <translation>命中率</translation>
        </message>
        <message>
            <source>3 Points</source>
            <translation>三分球</translation>
        </message>
        <message>
            <source>Free Throw</source>
            <translation>罰球</translation>
        </message>
        <message>
            <source>Rebounds</source>
            <translation>籃板</translation>
        </message>
        <message>
            <source>OR</source>
            <translation>進攻</translation>
        </message>
        <message>
            <source>DR</source>
            <translation>防守</translation>
        </message>
        <message>
            <source>TR</source>
            <translation>總數</translation>
        </message>
        <message>
            <source>Fast Break</source>
            <translation>快攻</translation>
        </message>
        <message>
            <source>FB</source>
            <translation>成功</translation>
        </message>
        <message>
            <source>FBA</source>
            <translation>次數</translation>
        </message>
        <message>
            <source>BS</source>
            <translation>阻攻</translation>
        </message>
        <message>
            <source>AS</source>
            <translation>助攻</translation>
        </message>
        <message>
            <source>ST</source>
            <translation>抄截</translation>
        </message>
        <message>
            <source>TO</source>
            <translation>失誤</translation>
        </message>
        <message>
            <source>FR</source>
            <translation>被犯規</translation>
        </message>
        <message>
            <source>F</source>
            <translation>犯規</translation>
        </message>
        <message>
            <source>+/-</source>
            <translation>正負值</translation>
        </message>
        <message>
            <source>Team: </source>
            <translation>球隊：</translation>
        </message>
        <message>
            <source>Coach: </source>
            <translation>教練：</translation>
        </message>
        <message>
            <source>OT%1</source>
            <translation>延長賽%1</translation>
        </message>
        <message>
            <source>FT</source>
            <translation>命中</translation>
        </message>
        <message>
            <source>FTA</source>
            <translation>出手</translation>
        </message>
        <message>
            <source>Team</source>
            <translation>全隊</translation>
        </message>
        <message>
            <source>Total</source>
            <translation>合計</translation>
        </message>
        <message>
            <source>Period %1</source>
            <translation>第%1節</translation>
        </message>
        <message>
            <source>name</source>
            <translation>姓名</translation>
        </message>
    </context>
    <context>
        <name>FreeThrowWidget</name>
        <message>
            <source>Free Throw...</source>
            <translation>罰球...</translation>
        </message>
        <message>
            <source>Free Throw:</source>
            <translation>罰球：</translation>
        </message>
        <message>
            <source>Player Name</source>
            <translation>球員姓名</translation>
        </message>
        <message>
            <source>1st </source>
            <translation>第1罰 </translation>
        </message>
        <message>
            <source>2nd </source>
            <translation>第2罰 </translation>
        </message>
        <message>
            <source>3rd </source>
            <translation>第3罰 </translation>
        </message>
        <message>
            <source>Made</source>
            <translation>命中</translation>
        </message>
        <message>
            <source>Missed</source>
            <translation>未進</translation>
        </message>
        <message>
            <source>Violation</source>
            <translation>違例</translation>
        </message>
        <message>
            <source>Done</source>
            <translation>完成</translation>
        </message>
        <message>
            <source>Error when load player info.</source>
            <translation>載入球員資訊時發生錯誤。</translation>
        </message>
        <message>
            <source>Error when load team info.</source>
            <translation>載入球隊資訊時發生錯誤。</translation>
        </message>
    </context>
    <context>
        <name>HotspotsPrintHelper</name>
        <message>
            <source>Error when load season info.</source>
            <translation>載入賽季資訊時發生錯誤。</translation>
        </message>
        <message>
            <source>Error when print team hotspots.</source>
            <translation>列印球隊投籃分佈圖時發生錯誤。</translation>
        </message>
        <message>
            <source>Error when print player hotspots.</source>
            <translation>列印球員投籃分佈圖時發生錯誤。</translation>
        </message>
        <message>
            <source>Error when print title.</source>
            <translation>列印標題時發生錯誤。</translation>
        </message>
        <message>
            <source>Error when load team info.</source>
            <translation>載入球隊資訊時發生錯誤。</translation>
        </message>
        <message>
            <source>2 Points: %1/%2 %3%</source>
            <translation>2分球：%1/%2 %3%</translation>
        </message>
        <message>
            <source>3 Points:  %1/%2 %3%</source>
            <translation>3分球：%1/%2 %3%</translation>
        </message>
        <message>
            <source>Free Throw: %1/%2 %3%</source>
            <translation>罰球：%1/%2 %3%</translation>
        </message>
        <message>
            <source>Error when load player info.</source>
            <translation>載入球員資訊時發生錯誤。</translation>
        </message>
        <message>
            <source>Player: (%1) %2</source>
            <translation>球員：（%1）%2</translation>
        </message>
    </context>
    <context>
        <name>InstanceLock</name>
        <message>
            <source>QUORRAL is already running for this user. Use the open window, or close it first.</source>
            <translation>QUORRAL 已在執行。請使用已開啟的視窗，或先將其關閉。</translation>
        </message>
        <message>
            <source>The user folder %1 cannot be written.</source>
            <translation>無法寫入使用者資料夾 %1。</translation>
        </message>
    </context>
    <context>
        <name>LiveDataSettingsDialog</name>
        <message>
            <source>Settings...</source>
            <translation>設定...</translation>
        </message>
        <message>
            <source>Glyphor(LUMET)</source>
            <translation>Glyphor(LUMET)</translation>
        </message>
        <message>
            <source>IP Address :</source>
            <translation>IP 位址：</translation>
        </message>
        <message>
            <source>Data Broadcast</source>
            <translation>資料廣播</translation>
        </message>
        <message>
            <source>View Protocol</source>
            <translation>檢視協定</translation>
        </message>
        <message>
            <source>Online Statistics:</source>
            <translation>線上統計：</translation>
        </message>
        <message>
            <source>URL:</source>
            <translation>網址：</translation>
        </message>
        <message>
            <source>OK</source>
            <translation>確定</translation>
        </message>
        <message>
            <source>Cancel</source>
            <translation>取消</translation>
        </message>
    </context>
    <context>
        <name>MainWindow</name>
        <message>
            <source>Quorral - %1</source>
            <translation>Quorral - %1</translation>
        </message>
        <message>
            <source>System</source>
            <translation>系統</translation>
        </message>
        <message>
            <source>Reset</source>
            <translation>重設</translation>
        </message>
        <message>
            <source>Report...</source>
            <translation>報表...</translation>
        </message>
        <message>
            <source>Save to Text File...</source>
            <translation>儲存為文字檔...</translation>
        </message>
        <message>
            <source>Save to Excel File...</source>
            <translation>儲存為Excel檔案...</translation>
        </message>
        <message>
            <source>Exit</source>
            <translation>結束</translation>
        </message>
        <message>
            <source>Match Control</source>
            <translation>比賽控制</translation>
        </message>
        <message>
            <source>Start Timer</source>
            <translation>開始計時</translation>
        </message>
        <message>
            <source>Pause Timer</source>
            <translation>暫停計時</translation>
        </message>
        <message>
            <source>Stop Timer</source>
            <translation>停止計時</translation>
        </message>
        <message>
            <source>Start Next Period</source>
            <translation>開始下一節</translation>
        </message>
        <message>
            <source>Swap Teams</source>
            <translation>交換場地</translation>
        </message>
        <message>
            <source>Block</source>
            <translation>阻攻</translation>
        </message>
        <message>
            <source>Turnover</source>
            <translation>失誤</translation>
        </message>
        <message>
            <source>Steal</source>
            <translation>抄截</translation>
        </message>
        <message>
            <source>Assist</source>
            <translation>助攻</translation>
        </message>
        <message>
            <source>%1 Full Timeout</source>
            <translation>%1 長暫停</translation>
        </message>
        <message>
            <source>%1 Partial Timeout</source>
            <translation>%1 短暫停</translation>
        </message>
        <message>
            <source>Remove Last Event</source>
            <translation>刪除最後事件</translation>
        </message>
        <message>
            <source>Score Link</source>
            <translation>記分系統連線</translation>
        </message>
        <message>
            <source>Settings...</source>
            <translation>設定...</translation>
        </message>
        <message>
            <source>Live Data</source>
            <translation>即時數據</translation>
        </message>
        <message>
            <source>Help</source>
            <translation>說明</translation>
        </message>
        <message>
            <source>Manual...</source>
            <translation>使用手冊...</translation>
        </message>
        <message>
            <source>Quick Guide</source>
            <translation>快速指南</translation>
        </message>
        <message>
            <source>Are you sure to close the match?</source>
            <translation>確定要關閉比賽嗎？</translation>
        </message>
        <message>
            <source>Are you sure to stop the timer?</source>
            <translation>確定要停止計時嗎？</translation>
        </message>
        <message>
            <source>Shot By</source>
            <translation>投籃球員</translation>
        </message>
        <message>
            <source>Block By</source>
            <translation>阻攻球員</translation>
        </message>
        <message>
            <source>Turnover By</source>
            <translation>失誤球員</translation>
        </message>
        <message>
            <source>Steal By</source>
            <translation>抄截球員</translation>
        </message>
        <message>
            <source>Assist By</source>
            <translation>助攻球員</translation>
        </message>
        <message>
            <source>Defensive Foul By</source>
            <translation>防守犯規球員</translation>
        </message>
        <message>
            <source>Offensive Foul By</source>
            <translation>進攻犯規球員</translation>
        </message>
        <message>
            <source>Technical Foul By</source>
            <translation>技術犯規球員</translation>
        </message>
        <message>
            <source>Fouls Drawn By</source>
            <translation>被犯規球員</translation>
        </message>
        <message>
            <source>Defensive Rebound By</source>
            <translation>防守籃板球員</translation>
        </message>
        <message>
            <source>Offensive Rebound By</source>
            <translation>進攻籃板球員</translation>
        </message>
        <message>
            <source>Fast Break By</source>
            <translation>快攻球員</translation>
        </message>
        <message>
            <source>Free Throw By</source>
            <translation>罰球球員</translation>
        </message>
        <message>
            <source>Select Shot Position</source>
            <translation>請選擇投籃位置</translation>
        </message>
        <message>
            <source>Wrong sender of shot place selected signal.</source>
            <translation>投籃位置訊號的發送者錯誤。</translation>
        </message>
        <message>
            <source>Wrong sender of shot method selected signal.</source>
            <translation>投籃方式訊號的發送者錯誤。</translation>
        </message>
        <message>
            <source>Wrong sender of player selected signal.</source>
            <translation>選擇球員訊號的發送者錯誤。</translation>
        </message>
        <message>
            <source>Select an action first</source>
            <translation>請先選擇動作</translation>
        </message>
        <message>
            <source>Wrong sender of modify score signal.</source>
            <translation>修改比分訊號的發送者錯誤。</translation>
        </message>
        <message>
            <source>Are you sure to delete the event '%1'?</source>
            <translation>確定要刪除事件「%1」嗎？</translation>
        </message>
        <message>
            <source>Are you sure to reset the match?</source>
            <translation>確定要重設比賽嗎？</translation>
        </message>
        <message>
            <source>Can not found player stats info.</source>
            <translation>找不到球員統計資訊。</translation>
        </message>
        <message>
            <source>quorral_manual_eng.pdf</source>
            <translation>quorral_manual_cht.pdf</translation>
        </message>
        <message>
            <source>Text File (*.txt)</source>
            <translation>文字檔案 (*.txt)</translation>
        </message>
        <message>
            <source>Excel File (*.xlsx)</source>
            <translation>Excel 檔案 (*.xlsx)</translation>
        </message>
        <message>
            <source>Save failed.</source>
            <translation>儲存失敗。</translation>
        </message>
        <message>
            <source>Left click: Miss, Right click: Shot</source>
            <translation>左鍵：未進，右鍵：命中</translation>
        </message>
        <message>
            <source>Error when update match info.</source>
            <translation>更新比賽資訊時發生錯誤。</translation>
        </message>
        <message>
            <source>Error when update player stats info.</source>
            <translation>更新球員統計資訊時發生錯誤。</translation>
        </message>
        <message>
            <source>Error when load team info.</source>
            <translation>讀取球隊資訊時發生錯誤。</translation>
        </message>
        <message>
            <source>Error when remove event info.</source>
            <translation>刪除事件資訊時發生錯誤。</translation>
        </message>
        <message>
            <source>The last action was not stored in the database and has been undone. Try again once the cause is gone.

%1</source>
            <translation>剛才的操作未能儲存到資料庫，已被復原。請在原因排除後重試。

%1</translation>
        </message>
        <message>
            <source>"%1" not recorded: %2 has no point in period %3.</source>
            <translation>「%1」未記錄：%2 在第 %3 節沒有得分可扣。</translation>
        </message>
    </context>
    <context>
        <name>MatchController</name>
        <message>
            <source>Error when open match info.</source>
            <translation>開啟比賽資訊時發生錯誤。</translation>
        </message>
    </context>
    <context>
        <name>OpenMatchDialog</name>
        <message>
            <source>Language:</source>
            <translation>語言：</translation>
        </message>
        <message>
            <source>Chinese Traditional</source>
            <translation>繁體中文</translation>
        </message>
        <message>
            <source>Season:</source>
            <translation>賽季：</translation>
        </message>
        <message>
            <source>New ...</source>
            <translation>新增...</translation>
        </message>
        <message>
            <source>Edit ...</source>
            <translation>編輯...</translation>
        </message>
        <message>
            <source>Remove</source>
            <translation>刪除</translation>
        </message>
        <message>
            <source>New</source>
            <translation>新比賽</translation>
        </message>
        <message>
            <source>Team:</source>
            <translation>球隊：</translation>
        </message>
        <message>
            <source>Exists</source>
            <translation>既有比賽</translation>
        </message>
        <message>
            <source>Team1</source>
            <translation>球隊1</translation>
        </message>
        <message>
            <source>Team2</source>
            <translation>球隊2</translation>
        </message>
        <message>
            <source>Date</source>
            <translation>日期</translation>
        </message>
        <message>
            <source>Report...</source>
            <translation>報表...</translation>
        </message>
        <message>
            <source>Score Link</source>
            <translation>記分系統連線</translation>
        </message>
        <message>
            <source>Score Link:</source>
            <translation>記分連線：</translation>
        </message>
        <message>
            <source>None</source>
            <translation>無</translation>
        </message>
        <message>
            <source>Connection:</source>
            <translation>連線狀態：</translation>
        </message>
        <message>
            <source>-</source>
            <translation>-</translation>
        </message>
        <message>
            <source>Settings...</source>
            <translation>設定...</translation>
        </message>
        <message>
            <source>Quorral - %1</source>
            <translation>Quorral - %1</translation>
        </message>
        <message>
            <source>Error when get season info list.</source>
            <translation>讀取賽季清單時發生錯誤。</translation>
        </message>
        <message>
            <source>Error when get team info list.</source>
            <translation>讀取球隊清單時發生錯誤。</translation>
        </message>
        <message>
            <source>Error when get match info list.</source>
            <translation>讀取比賽清單時發生錯誤。</translation>
        </message>
        <message>
            <source>Team: </source>
            <translation>球隊：</translation>
        </message>
        <message>
            <source>Leader: </source>
            <translation>領隊：</translation>
        </message>
        <message>
            <source>Coach: </source>
            <translation>教練：</translation>
        </message>
        <message>
            <source>Players: </source>
            <translation>球員：</translation>
        </message>
        <message>
            <source>Error when get player info list.</source>
            <translation>讀取球員清單時發生錯誤。</translation>
        </message>
        <message>
            <source> %1: %2 *
</source>
            <translation> %1: %2 *
</translation>
        </message>
        <message>
            <source> %1: %2
</source>
            <translation> %1: %2
</translation>
        </message>
        <message>
            <source>Please select the team.</source>
            <translation>請選擇球隊。</translation>
        </message>
        <message>
            <source>Please select two different teams to start the match.</source>
            <translation>請選擇兩支不同的球隊開始比賽。</translation>
        </message>
        <message>
            <source>Error when insert match info.</source>
            <translation>儲存比賽資訊時發生錯誤。</translation>
        </message>
        <message>
            <source>Please select one game to open.</source>
            <translation>請選擇要開啟的比賽。</translation>
        </message>
        <message>
            <source>Error when delete match info.</source>
            <translation>刪除比賽資訊時發生錯誤。</translation>
        </message>
        <message>
            <source>Error when delete event info.</source>
            <translation>刪除比賽事件時發生錯誤。</translation>
        </message>
        <message>
            <source>Error when delete playerstats info.</source>
            <translation>刪除球員技術統計時發生錯誤。</translation>
        </message>
        <message>
            <source>All teams and matches of this season will be deleted. Are you sure to delete it?</source>
            <translation>該賽季的所有球隊和比賽都將被刪除。確定要刪除嗎？</translation>
        </message>
        <message>
            <source>Error when delete season info.</source>
            <translation>刪除賽季資訊時發生錯誤。</translation>
        </message>
        <message>
            <source>Please select one game.</source>
            <translation>請選擇一場比賽。</translation>
        </message>
        <message>
            <source>Are you sure to delete the match?</source>
            <translation>確定要刪除這場比賽嗎？</translation>
        </message>
        <message>
            <source>Save to Text File...</source>
            <translation>儲存為文字檔...</translation>
        </message>
        <message>
            <source>Save to Excel File...</source>
            <translation>儲存為 Excel 檔案...</translation>
        </message>
        <message>
            <source>Connected</source>
            <translation>已連線</translation>
        </message>
        <message>
            <source>Disconnected</source>
            <translation>未連線</translation>
        </message>
        <message>
            <source>Error when load match info.</source>
            <translation>載入比賽資訊時發生錯誤。</translation>
        </message>
        <message>
            <source>Error when load player stats info list.</source>
            <translation>載入球員統計清單時發生錯誤。</translation>
        </message>
        <message>
            <source>Error when load event info list.</source>
            <translation>載入事件清單時發生錯誤。</translation>
        </message>
        <message>
            <source>Text File (*.txt)</source>
            <translation>文字檔案 (*.txt)</translation>
        </message>
        <message>
            <source>Excel File (*.xlsx)</source>
            <translation>Excel 檔案 (*.xlsx)</translation>
        </message>
        <message>
            <source>Save failed.</source>
            <translation>儲存失敗。</translation>
        </message>
        <message>
            <source>English</source>
            <translation>English</translation>
        </message>
        <message>
            <source>Chinese Simplified</source>
            <translation>简体中文</translation>
        </message>
    </context>
    <context>
        <name>PeriodScoreWidget</name>
        <message>
            <source>OT%1</source>
            <translation>延長%1</translation>
        </message>
    </context>
    <context>
        <name>PlayerStatsEditDialog</name>
        <message>
            <source>Player Stats...</source>
            <translation>球員統計...</translation>
        </message>
        <message>
            <source>Player Number:</source>
            <translation>球員背號：</translation>
        </message>
        <message>
            <source>Player Name:</source>
            <translation>球員姓名：</translation>
        </message>
        <message>
            <source>Two Point Attempt:</source>
            <translation>兩分球出手：</translation>
        </message>
        <message>
            <source>Two Point Made:</source>
            <translation>兩分球命中：</translation>
        </message>
        <message>
            <source>Three Point Attempt:</source>
            <translation>三分球出手：</translation>
        </message>
        <message>
            <source>Three Point Made:</source>
            <translation>三分球命中：</translation>
        </message>
        <message>
            <source>Free Throw Attempt:</source>
            <translation>罰球出手：</translation>
        </message>
        <message>
            <source>Free Throw Made:</source>
            <translation>罰球命中：</translation>
        </message>
        <message>
            <source>Defensive Rebound:</source>
            <translation>防守籃板：</translation>
        </message>
        <message>
            <source>Offensive Rebound:</source>
            <translation>進攻籃板：</translation>
        </message>
        <message>
            <source>Defensive Foul:</source>
            <translation>防守犯規：</translation>
        </message>
        <message>
            <source>Offensive Foul:</source>
            <translation>進攻犯規：</translation>
        </message>
        <message>
            <source>Assist:</source>
            <translation>助攻：</translation>
        </message>
        <message>
            <source>Turnover:</source>
            <translation>失誤：</translation>
        </message>
        <message>
            <source>Block:</source>
            <translation>阻攻：</translation>
        </message>
        <message>
            <source>Steal:</source>
            <translation>抄截：</translation>
        </message>
        <message>
            <source>On Court Time:</source>
            <translation>上場時間：</translation>
        </message>
    </context>
    <context>
        <name>PlayerStatsWidget</name>
        <message>
            <source>#</source>
            <translation>背號</translation>
        </message>
        <message>
            <source>Player Name</source>
            <translation>球員姓名</translation>
        </message>
        <message>
            <source>Pts</source>
            <translation>得分</translation>
        </message>
        <message>
            <source>Ast</source>
            <translation>助攻</translation>
        </message>
        <message>
            <source>Reb</source>
            <translation>籃板</translation>
        </message>
        <message>
            <source>Fl</source>
            <translation>犯規</translation>
        </message>
        <message>
            <source>Edit</source>
            <translation>編輯</translation>
        </message>
    </context>
    <context>
        <name>PrintController</name>
        <message>
            <source>Error when begin print.</source>
            <translation>開始列印時發生錯誤。</translation>
        </message>
        <message>
            <source>Error when end print.</source>
            <translation>結束列印時發生錯誤。</translation>
        </message>
        <message>
            <source>The printer did not take the job.</source>
            <translation>印表機沒有接受這項列印工作。</translation>
        </message>
        <message>
            <source>The report could not be made.</source>
            <translation>無法產生報表。</translation>
        </message>
    </context>
    <context>
        <name>PrintStyleSelectDialog</name>
        <message>
            <source>Print...</source>
            <translation>列印...</translation>
        </message>
        <message>
            <source>Save</source>
            <translation>儲存</translation>
        </message>
        <message>
            <source>Print</source>
            <translation>列印</translation>
        </message>
        <message>
            <source>Close</source>
            <translation>關閉</translation>
        </message>
        <message>
            <source>Standard</source>
            <translation>標準</translation>
        </message>
        <message>
            <source>Detailed</source>
            <translation>詳細</translation>
        </message>
        <message>
            <source>Hotspots</source>
            <translation>投籃分佈圖</translation>
        </message>
        <message>
            <source>Please select the match.</source>
            <translation>請選擇比賽。</translation>
        </message>
        <message>
            <source>PDF File (*.pdf)</source>
            <translation>PDF 檔案 (*.pdf)</translation>
        </message>
        <message>
            <source>Error when save PDF file.</source>
            <translation>儲存 PDF 檔案時發生錯誤。</translation>
        </message>
        <message>
            <source>Error when print.</source>
            <translation>列印時發生錯誤。</translation>
        </message>
        <message>
            <source>The file that was there is kept as it was.</source>
            <translation>原有的檔案保持不變。</translation>
        </message>
        <message>
            <source>No file was written.</source>
            <translation>沒有寫入任何檔案。</translation>
        </message>
    </context>
    <context>
        <name>QSQLiteDriver</name>
        <message>
            <source>Unable to commit transaction</source>
            <translation>無法提交交易</translation>
        </message>
    </context>
    <context>
        <name>QuickGuideWidget</name>
        <message>
            <source>Start / Stop the Timer</source>
            <translation>開始 / 停止計時</translation>
        </message>
        <message>
            <source>Modify team score manually</source>
            <translation>手動修改球隊得分</translation>
        </message>
        <message>
            <source>On court players</source>
            <translation>場上球員</translation>
        </message>
        <message>
            <source>Left Click: Choose player
Right Click: Substitution</source>
            <translation>左鍵：選擇球員
右鍵：換人</translation>
        </message>
        <message>
            <source>Player Stats</source>
            <translation>球員統計</translation>
        </message>
        <message>
            <source>Left Click: Shot Miss
Right Click: Shot Made
Middle Click: Shot Miss or Blocked</source>
            <translation>左鍵：投籃未進
右鍵：投籃命中
中鍵：投籃未進或被阻攻</translation>
        </message>
        <message>
            <source>List of all events
Double click on the item to modify</source>
            <translation>全部事件清單
雙擊項目可修改</translation>
        </message>
    </context>
    <context>
        <name>RuleConfigDialog</name>
        <message>
            <source>Rule Configure...</source>
            <translation>規則設定...</translation>
        </message>
        <message>
            <source>Rule:</source>
            <translation>規則：</translation>
        </message>
        <message>
            <source>Parameters:</source>
            <translation>參數：</translation>
        </message>
        <message>
            <source>1</source>
            <translation>1</translation>
        </message>
        <message>
            <source>2</source>
            <translation>2</translation>
        </message>
        <message>
            <source>3</source>
            <translation>3</translation>
        </message>
        <message>
            <source>Player Numbers:</source>
            <translation>上場人數：</translation>
        </message>
        <message>
            <source>Period Numbers:</source>
            <translation>節數：</translation>
        </message>
        <message>
            <source>4</source>
            <translation>4</translation>
        </message>
        <message>
            <source>Period Length:</source>
            <translation>每節時長：</translation>
        </message>
        <message>
            <source>Overtime Period Length:</source>
            <translation>延長賽時長：</translation>
        </message>
        <message>
            <source>Not Reset</source>
            <translation>不歸零</translation>
        </message>
        <message>
            <source>End of Half</source>
            <translation>半場結束</translation>
        </message>
        <message>
            <source>Reset Timeout Times:</source>
            <translation>暫停次數歸零：</translation>
        </message>
        <message>
            <source>End of Period</source>
            <translation>每節結束</translation>
        </message>
        <message>
            <source>Reset Team Fouls Times:</source>
            <translation>全隊犯規歸零：</translation>
        </message>
        <message>
            <source>This rule is used by a season and cannot be deleted.</source>
            <translation>該規則正被某個賽季使用，無法刪除。</translation>
        </message>
        <message>
            <source>Are you sure to delete this rule?</source>
            <translation>確定要刪除該規則嗎？</translation>
        </message>
        <message>
            <source>Standard Points:</source>
            <translation>得分分值：</translation>
        </message>
        <message>
            <source>Error when get rule info list.</source>
            <translation>讀取規則清單時發生錯誤。</translation>
        </message>
        <message>
            <source>Error when update rule info.</source>
            <translation>儲存規則資訊時發生錯誤。</translation>
        </message>
        <message>
            <source>Error when load rule info.</source>
            <translation>讀取規則資訊時發生錯誤。</translation>
        </message>
        <message>
            <source>Error when insert rule info.</source>
            <translation>新增規則資訊時發生錯誤。</translation>
        </message>
        <message>
            <source>Error when get season info list.</source>
            <translation>讀取賽季清單時發生錯誤。</translation>
        </message>
        <message>
            <source>Error when delete rule info.</source>
            <translation>刪除規則資訊時發生錯誤。</translation>
        </message>
    </context>
    <context>
        <name>RuleNameInputDialog</name>
        <message>
            <source>Create New Rule...</source>
            <translation>新增規則...</translation>
        </message>
        <message>
            <source>Rule Name: </source>
            <translation>規則名稱：</translation>
        </message>
        <message>
            <source>* Rule will be created according to the FIBA rule.
  You can modify it then.</source>
            <translation>* 新規則將依照FIBA規則建立。
  建立後可以再修改。</translation>
        </message>
    </context>
    <context>
        <name>ScoreLinkSettings</name>
        <message>
            <source>Settings...</source>
            <translation>設定...</translation>
        </message>
        <message>
            <source>None</source>
            <translation>無</translation>
        </message>
        <message>
            <source>Vantor</source>
            <translation>Vantor</translation>
        </message>
        <message>
            <source>Rask</source>
            <translation>Rask</translation>
        </message>
        <message>
            <source>IP Address :</source>
            <translation>IP 位址：</translation>
        </message>
        <message>
            <source>Model:</source>
            <translation>型號：</translation>
        </message>
        <message>
            <source>Comm Port:</source>
            <translation>串列埠：</translation>
        </message>
        <message>
            <source>A match is open: the new settings take effect when the next match is opened.</source>
            <translation>比賽正在進行：新的設定將在下一次開啟比賽時生效。</translation>
        </message>
        <message>
            <source>OK</source>
            <translation>確定</translation>
        </message>
        <message>
            <source>Cancel</source>
            <translation>取消</translation>
        </message>
    </context>
    <context>
        <name>ScoreboardWidget</name>
        <message>
            <source>TIME</source>
            <translation>時間</translation>
        </message>
        <message>
            <source>PERIOD</source>
            <translation>節次</translation>
        </message>
        <message>
            <source>FOUL</source>
            <translation>犯規</translation>
        </message>
        <message>
            <source>TIMEOUT</source>
            <translation>暫停</translation>
        </message>
    </context>
    <context>
        <name>SeasonConfigDialog</name>
        <message>
            <source>Season Configure...</source>
            <translation>賽季設定...</translation>
        </message>
        <message>
            <source>Season Name:</source>
            <translation>賽季名稱：</translation>
        </message>
        <message>
            <source>Rule:</source>
            <translation>規則：</translation>
        </message>
        <message>
            <source>Teams</source>
            <translation>球隊</translation>
        </message>
        <message>
            <source>Add Team</source>
            <translation>新增球隊</translation>
        </message>
        <message>
            <source>Remove Team</source>
            <translation>刪除球隊</translation>
        </message>
        <message>
            <source>Team Name:</source>
            <translation>球隊名稱：</translation>
        </message>
        <message>
            <source>Leader:</source>
            <translation>領隊：</translation>
        </message>
        <message>
            <source>Memo:</source>
            <translation>備註：</translation>
        </message>
        <message>
            <source>Nick Name:</source>
            <translation>簡稱：</translation>
        </message>
        <message>
            <source>Players</source>
            <translation>球員</translation>
        </message>
        <message>
            <source>Add Player</source>
            <translation>新增球員</translation>
        </message>
        <message>
            <source>Remove Player</source>
            <translation>刪除球員</translation>
        </message>
        <message>
            <source>Name:</source>
            <translation>姓名：</translation>
        </message>
        <message>
            <source>Starting Player:</source>
            <translation>先發球員：</translation>
        </message>
        <message>
            <source>Error when begin season transaction.</source>
            <translation>無法開始編輯賽季資訊。</translation>
        </message>
        <message>
            <source>New Season</source>
            <translation>新賽季</translation>
        </message>
        <message>
            <source>RULENAME</source>
            <translation>CBA</translation>
        </message>
        <message>
            <source>Please create a rule.</source>
            <translation>請先建立一個規則。</translation>
        </message>
        <message>
            <source>Error when begin rule transaction.</source>
            <translation>無法開始編輯規則。</translation>
        </message>
        <message>
            <source>New Team</source>
            <translation>新球隊</translation>
        </message>
        <message>
            <source>All players of this team will be deleted. Are you sure to delete it?</source>
            <translation>該球隊的所有球員都將被刪除。確定要刪除該球隊嗎？</translation>
        </message>
        <message>
            <source>Player</source>
            <translation>球員</translation>
        </message>
        <message>
            <source>Are you sure to delete this player?</source>
            <translation>確定要刪除該球員嗎？</translation>
        </message>
        <message>
            <source>Text Files (*.txt)</source>
            <translation>文字檔案 (*.txt)</translation>
        </message>
        <message>
            <source>Team Detail</source>
            <translation>球隊詳細資料</translation>
        </message>
        <message>
            <source>Coach:</source>
            <translation>教練：</translation>
        </message>
        <message>
            <source>Player Detail</source>
            <translation>球員詳細資料</translation>
        </message>
        <message>
            <source>Number:</source>
            <translation>背號：</translation>
        </message>
        <message>
            <source>Error when insert season info.</source>
            <translation>新增賽季資訊時發生錯誤。</translation>
        </message>
        <message>
            <source>Error when load season info.</source>
            <translation>讀取賽季資訊時發生錯誤。</translation>
        </message>
        <message>
            <source>Error when get rule info list.</source>
            <translation>讀取規則清單時發生錯誤。</translation>
        </message>
        <message>
            <source>Error when get team info list.</source>
            <translation>讀取球隊清單時發生錯誤。</translation>
        </message>
        <message>
            <source>Error when get player info list.</source>
            <translation>讀取球員清單時發生錯誤。</translation>
        </message>
        <message>
            <source>Error when update team info.</source>
            <translation>儲存球隊資訊時發生錯誤。</translation>
        </message>
        <message>
            <source>Error when update player info.</source>
            <translation>儲存球員資訊時發生錯誤。</translation>
        </message>
        <message>
            <source>Error when keep rule info.</source>
            <translation>保留規則修改時發生錯誤。</translation>
        </message>
        <message>
            <source>Error when undo rule info.</source>
            <translation>復原規則修改時發生錯誤。</translation>
        </message>
        <message>
            <source>Error when load team info.</source>
            <translation>讀取球隊資訊時發生錯誤。</translation>
        </message>
        <message>
            <source>Error when load player info.</source>
            <translation>讀取球員資訊時發生錯誤。</translation>
        </message>
        <message>
            <source>Error when insert team info.</source>
            <translation>新增球隊資訊時發生錯誤。</translation>
        </message>
        <message>
            <source>Error when delete team info.</source>
            <translation>刪除球隊資訊時發生錯誤。</translation>
        </message>
        <message>
            <source>Error when insert player info.</source>
            <translation>新增球員資訊時發生錯誤。</translation>
        </message>
        <message>
            <source>Error when delete player info.</source>
            <translation>刪除球員資訊時發生錯誤。</translation>
        </message>
        <message>
            <source>Error when update season info.</source>
            <translation>儲存賽季資訊時發生錯誤。</translation>
        </message>
        <message>
            <source>Error when commit season info.</source>
            <translation>提交賽季資訊時發生錯誤。</translation>
        </message>
        <message>
            <source>Error when rollback season info.</source>
            <translation>復原賽季修改時發生錯誤。</translation>
        </message>
        <message>
            <source>Please enter the team name.</source>
            <translation>請輸入球隊名稱。</translation>
        </message>
        <message>
            <source>This file is not a list of names in UTF-8, GB18030 or Big5. No player was imported.</source>
            <translation>該檔案不是 UTF-8、GB18030 或 Big5 編碼的名單，未匯入任何球員。</translation>
        </message>
        <message>
            <source>Players imported: %1.</source>
            <translation>已匯入球員：%1 名。</translation>
        </message>
        <message>
            <source>Not imported, over the limit of %1 players: %2.</source>
            <translation>超過 %1 名球員上限而未匯入：%2 名。</translation>
        </message>
        <message>
            <source>Please enter the season name.</source>
            <translation>請輸入賽季名稱。</translation>
        </message>
        <message>
            <source>Import Players</source>
            <translation>匯入球員</translation>
        </message>
        <message>
            <source>Import players failed.</source>
            <translation>匯入球員失敗。</translation>
        </message>
    </context>
    <context>
        <name>StandardPrintHelper</name>
        <message>
            <source>Error when load season info.</source>
            <translation>載入賽季資訊時發生錯誤。</translation>
        </message>
        <message>
            <source>Error when load team info.</source>
            <translation>載入球隊資訊時發生錯誤。</translation>
        </message>
        <message>
            <source>Error when load rule info.</source>
            <translation>載入規則資訊時發生錯誤。</translation>
        </message>
        <message>
            <source>Team: %1</source>
            <translation>球隊：%1</translation>
        </message>
        <message>
            <source>Coach: %1</source>
            <translation>教練：%1</translation>
        </message>
        <message>
            <source>Name</source>
            <translation>姓名</translation>
        </message>
        <message>
            <source>No</source>
            <translation>背號</translation>
        </message>
        <message>
            <source>Time</source>
            <translation>時間</translation>
        </message>
        <message>
            <source>PTS</source>
            <translation>得分</translation>
        </message>
        <message>
            <source>1 Points</source>
            <translation>1分球</translation>
        </message>
        <message>
            <source>2 Points</source>
            <translation>2分球</translation>
        </message>
        <message>
            <source>3 Points</source>
            <translation>3分球</translation>
        </message>
        <message>
            <source>Free Throw</source>
            <translation>罰球</translation>
        </message>
        <message>
            <source>Rebounds</source>
            <translation>籃板</translation>
        </message>
        <message>
            <source>Fast Break</source>
            <translation>快攻</translation>
        </message>
        <message>
            <source>BS</source>
            <translation>阻攻</translation>
        </message>
        <message>
            <source>AS</source>
            <translation>助攻</translation>
        </message>
        <message>
            <source>ST</source>
            <translation>抄截</translation>
        </message>
        <message>
            <source>TO</source>
            <translation>失誤</translation>
        </message>
        <message>
            <source>FR</source>
            <translation>被犯</translation>
        </message>
        <message>
            <source>F</source>
            <translation>犯規</translation>
        </message>
        <message>
            <source>+/-</source>
            <translation>+/-</translation>
        </message>
        <message>
            <source>FG</source>
            <translation>命中</translation>
        </message>
        <message>
            <source>FGA</source>
            <translation>出手</translation>
        </message>
        <message>
            <source>%</source>
            <translation>%</translation>
        </message>
        <message>
            <source>FT</source>
            <translation>命中</translation>
        </message>
        <message>
            <source>FTA</source>
            <translation>出手</translation>
        </message>
        <message>
            <source>OR</source>
            <translation>進攻</translation>
        </message>
        <message>
            <source>DR</source>
            <translation>防守</translation>
        </message>
        <message>
            <source>TR</source>
            <translation>總數</translation>
        </message>
        <message>
            <source>FB</source>
            <translation>成功</translation>
        </message>
        <message>
            <source>FBA</source>
            <translation>次數</translation>
        </message>
        <message>
            <source>Team</source>
            <translation>全隊</translation>
        </message>
        <message>
            <source>Total</source>
            <translation>合計</translation>
        </message>
        <message>
            <source>Period %1</source>
            <translation>第%1節</translation>
        </message>
        <message>
            <source>OT%1</source>
            <translation>延長%1</translation>
        </message>
        <message>
            <source>Error when print title.</source>
            <translation>列印標題時發生錯誤。</translation>
        </message>
        <message>
            <source>Score: %1 : %2</source>
            <translation>比分：%1 : %2</translation>
        </message>
        <message>
            <source>Error when print team info.</source>
            <translation>列印球隊資訊時發生錯誤。</translation>
        </message>
        <message>
            <source>Error when print sum info.</source>
            <translation>列印比分彙總時發生錯誤。</translation>
        </message>
    </context>
    <context>
        <name>SystemStatusWidget</name>
        <message>
            <source>Score Link:</source>
            <translation>記分系統連線：</translation>
        </message>
        <message>
            <source>-</source>
            <translation>-</translation>
        </message>
        <message>
            <source>Connected</source>
            <translation>已連線</translation>
        </message>
        <message>
            <source>Disconnected</source>
            <translation>已斷線</translation>
        </message>
    </context>
    <context>
        <name>TeamScoreEditWidget</name>
        <message>
            <source>Score...</source>
            <translation>比分...</translation>
        </message>
    </context>
    <context>
        <name>TextFileExporter</name>
        <message>
            <source>Error when open file.</source>
            <translation>開啟檔案時發生錯誤。</translation>
        </message>
        <message>
            <source>Save failed.</source>
            <translation>儲存失敗。</translation>
        </message>
        <message>
            <source>Name</source>
            <translation>姓名</translation>
        </message>
        <message>
            <source>No</source>
            <translation>背號</translation>
        </message>
        <message>
            <source>Time</source>
            <translation>時間</translation>
        </message>
        <message>
            <source>PTS</source>
            <translation>得分</translation>
        </message>
        <message>
            <source>TwoFG</source>
            <translation>兩分命中</translation>
        </message>
        <message>
            <source>TwoFGA</source>
            <translation>兩分出手</translation>
        </message>
        <message>
            <source>%</source>
            <translation>命中率</translation>
        </message>
        <message>
            <source>ThreeFG</source>
            <translation>三分命中</translation>
        </message>
        <message>
            <source>ThreeFGA</source>
            <translation>三分出手</translation>
        </message>
        <message>
            <source>FreeFG</source>
            <translation>罰球命中</translation>
        </message>
        <message>
            <source>FreeFGA</source>
            <translation>罰球出手</translation>
        </message>
        <message>
            <source>OR</source>
            <translation>進攻籃板</translation>
        </message>
        <message>
            <source>DR</source>
            <translation>防守籃板</translation>
        </message>
        <message>
            <source>TR</source>
            <translation>籃板總數</translation>
        </message>
        <message>
            <source>FB</source>
            <translation>快攻成功</translation>
        </message>
        <message>
            <source>FBA</source>
            <translation>快攻次數</translation>
        </message>
        <message>
            <source>BS</source>
            <translation>阻攻</translation>
        </message>
        <message>
            <source>AS</source>
            <translation>助攻</translation>
        </message>
        <message>
            <source>ST</source>
            <translation>抄截</translation>
        </message>
        <message>
            <source>TO</source>
            <translation>失誤</translation>
        </message>
        <message>
            <source>FR</source>
            <translation>被犯規</translation>
        </message>
        <message>
            <source>F</source>
            <translation>犯規</translation>
        </message>
        <message>
            <source>+/-</source>
            <translation>正負值</translation>
        </message>
    </context>
    <context>
        <name>TimerWidget</name>
        <message>
            <source>Start</source>
            <translation>開始</translation>
        </message>
        <message>
            <source>Pause</source>
            <translation>暫停</translation>
        </message>
        <message>
            <source>+</source>
            <translation>+</translation>
        </message>
        <message>
            <source>-</source>
            <translation>-</translation>
        </message>
        <message>
            <source>Stop</source>
            <translation>停止</translation>
        </message>
        <message>
            <source>Are you sure to stop the timer?</source>
            <translation>確定要停止計時嗎？</translation>
        </message>
        <message>
            <source>Resume</source>
            <translation>繼續</translation>
        </message>
    </context>
    <context>
        <name>VantorController</name>
        <message>
            <source>Error when insert event info.</source>
            <translation>新增事件資訊時發生錯誤。</translation>
        </message>
        <message>
            <source>Error when remove event info.</source>
            <translation>刪除事件資訊時發生錯誤。</translation>
        </message>
    </context>
</TS>
