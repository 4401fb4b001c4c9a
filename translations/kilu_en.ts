<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US" sourcelanguage="ja_JP">
<context>
    <name>kilu::TMainForm</name>
    <message>
        <source>ファイル(&amp;F)</source>
        <translation>&amp;File</translation>
    </message>
    <message>
        <source>完成形保存(&amp;S)...</source>
        <translation>&amp;Save Board...</translation>
    </message>
    <message>
        <source>終了(&amp;X)</source>
        <translation>E&amp;xit</translation>
    </message>
    <message>
        <source>表示(&amp;V)</source>
        <translation>&amp;View</translation>
    </message>
    <message>
        <source>完成形閲覧(&amp;L)...</source>
        <translation>&amp;Browse Saved Boards...</translation>
    </message>
    <message>
        <source>盤のクリア(&amp;C)...</source>
        <translation>&amp;Clear Board...</translation>
    </message>
    <message>
        <source>拡大(&amp;I)</source>
        <translation>Zoom &amp;In</translation>
    </message>
    <message>
        <source>縮小(&amp;O)</source>
        <translation>Zoom &amp;Out</translation>
    </message>
    <message>
        <source>言語(&amp;G)</source>
        <translation>Lan&amp;guage</translation>
    </message>
    <message>
        <source>オプション(&amp;O)</source>
        <translation>&amp;Options</translation>
    </message>
    <message>
        <source>長方形選択(&amp;R)...</source>
        <translation>Choose &amp;Rectangle...</translation>
    </message>
    <message>
        <source>ユーザー名変更(&amp;N)...</source>
        <translation>Change User &amp;Name...</translation>
    </message>
    <message>
        <source>ヒント(&amp;H)</source>
        <translation>&amp;Hint</translation>
    </message>
    <message>
        <source>この形から完成できる数と、次に置く駒と場所</source>
        <translation>How many ways this board can still be finished, and the next piece to place and where</translation>
    </message>
    <message>
        <source>ヘルプ(&amp;H)</source>
        <translation>&amp;Help</translation>
    </message>
    <message>
        <source>目次(&amp;C)...             F1</source>
        <translation>&amp;Contents...             F1</translation>
    </message>
    <message>
        <source>バージョン情報(&amp;A)...</source>
        <translation>&amp;About...</translation>
    </message>
</context>
</TS>
