<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US" sourcelanguage="ja_JP">
<context>
    <name>GameTexts</name>
    <message>
        <source>駒Ｘを置く位置を＊から選択して下さい。</source>
        <translation>Please pick a star for the X piece.</translation>
    </message>
    <message>
        <source>駒Ｘを置く位置を＊から選択</source>
        <translation>Pick a star for the X piece</translation>
    </message>
    <message>
        <source>置けませんよ！</source>
        <translation>It won&apos;t go there!</translation>
    </message>
    <message>
        <source>いやーん！ 裸になっちゃう！</source>
        <translation>Eek! Don&apos;t strip me bare!</translation>
    </message>
    <message>
        <source>完成しとりますがな ﾒﾒ</source>
        <translation>It&apos;s finished already, silly!</translation>
    </message>
    <message>
        <source>駒を３個以上置いて下さい！</source>
        <translation>Put down three pieces or more first!</translation>
    </message>
    <message>
        <source>解析中・・・</source>
        <translation>Analysing...</translation>
    </message>
    <message>
        <source>解析終了しました。</source>
        <translation>Analysis finished.</translation>
    </message>
    <message>
        <source>同形が保存されてますよ！</source>
        <translation>That shape&apos;s been saved already!</translation>
    </message>
    <message>
        <source>この形ではもう完成できません</source>
        <translation>This board can&apos;t be finished any more</translation>
    </message>
    <message>
        <source>この形から完成できるのは %1 通り</source>
        <translation>Ways to finish this board: %1</translation>
    </message>
    <message>
        <source>まだ完成してまへん！ ﾒﾒ</source>
        <translation>It&apos;s not finished yet, silly!</translation>
    </message>
    <message>
        <source>同形が保存済みです</source>
        <translation>That shape is saved already</translation>
    </message>
    <message>
        <source>保存に失敗しちゃった！ ディスクを見てや</source>
        <translation>Oops, saving failed! Check the disk</translation>
    </message>
    <message>
        <source>まだ完成形が保存されていない！</source>
        <translation>No boards saved yet!</translation>
    </message>
    <message>
        <source>全回答ファイルがありません！</source>
        <translation>The all-answers file is missing!</translation>
    </message>
    <message>
        <source>現在の駒組みが失われますがいいですか？</source>
        <translation>The pieces on the board will be lost. Go ahead?</translation>
    </message>
    <message>
        <source>もう止めちゃうの？</source>
        <translation>Giving up already?</translation>
    </message>
    <message>
        <source>完成形保存しますか？</source>
        <translation>Save the finished board?</translation>
    </message>
    <message>
        <source>保存しますか？</source>
        <translation>Save it?</translation>
    </message>
    <message>
        <source>解析を続けますか</source>
        <translation>Keep analysing?</translation>
    </message>
    <message>
        <source>この開始位置には答えがありません</source>
        <translation>This start has no answers.</translation>
    </message>
    <message>
        <source>保存しました（発見 %1 / %2）</source>
        <translation>Saved (found %1 of %2)</translation>
    </message>
    <message>
        <source>保存しました</source>
        <translation>Saved</translation>
    </message>
</context>
<context>
    <name>kilu::BuiltinPictures</name>
    <message>
        <source>駒方向選択</source>
        <translation>Orientation</translation>
    </message>
</context>
<context>
    <name>kilu::GameMessageBox</name>
    <message>
        <source>はい(&amp;Y)</source>
        <translation>&amp;Yes</translation>
    </message>
    <message>
        <source>いいえ(&amp;N)</source>
        <translation>&amp;No</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>キャンセル</source>
        <translation>Cancel</translation>
    </message>
</context>
<context>
    <name>kilu::HelpWindow</name>
    <message>
        <source>キルー ヘルプ</source>
        <translation>Kilu Help</translation>
    </message>
</context>
<context>
    <name>kilu::Prompter</name>
    <message>
        <source>キルー ZUVAD16.EXE</source>
        <translation>Kilu ZUVAD16.EXE</translation>
    </message>
</context>
<context>
    <name>kilu::RecordBrowser</name>
    <message>
        <source>完成形閲覧 KILU3*20</source>
        <translation>Saved Boards KILU3*20</translation>
    </message>
    <message>
        <source>完成形閲覧 KILU4*15</source>
        <translation>Saved Boards KILU4*15</translation>
    </message>
    <message>
        <source>完成形閲覧 KILU5*12</source>
        <translation>Saved Boards KILU5*12</translation>
    </message>
    <message>
        <source>完成形閲覧 KILU6*10</source>
        <translation>Saved Boards KILU6*10</translation>
    </message>
    <message>
        <source>全解答閲覧 KILU3*20</source>
        <translation>All Answers KILU3*20</translation>
    </message>
    <message>
        <source>全解答閲覧 KILU4*15</source>
        <translation>All Answers KILU4*15</translation>
    </message>
    <message>
        <source>全解答閲覧 KILU5*12</source>
        <translation>All Answers KILU5*12</translation>
    </message>
    <message>
        <source>全解答閲覧 KILU6*10</source>
        <translation>All Answers KILU6*10</translation>
    </message>
    <message>
        <source>閉る(&amp;C)</source>
        <translation>&amp;Close</translation>
    </message>
</context>
<context>
    <name>kilu::TAboutBox</name>
    <message>
        <source>バージョン情報</source>
        <translation>About Kilu</translation>
    </message>
    <message>
        <source>キルー VIDER.EXE</source>
        <translation>Kilu VIDER.EXE</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>Version %1</translation>
    </message>
    <message>
        <source>MIT License</source>
        <translation>MIT License</translation>
    </message>
    <message>
        <source>パズルファンに捧ぐ</source>
        <translation>Dedicated to puzzle fans</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>kilu::TMainForm</name>
    <message>
        <source>設定フォルダ %1 を作れませんでした。</source>
        <translation>Could not create the settings folder %1.</translation>
    </message>
    <message>
        <source>設定ファイル %1 を読めませんでした。このゲームの設定は保存しません。</source>
        <translation>Could not read the settings file %1. This game&apos;s settings will not be saved.</translation>
    </message>
    <message>
        <source>設定ファイル %1 に書き込めませんでした。</source>
        <translation>Could not write the settings file %1.</translation>
    </message>
    <message>
        <source>選択中</source>
        <translation>chosen</translation>
    </message>
    <message>
        <source>配置済み</source>
        <translation>placed</translation>
    </message>
    <message>
        <source>未使用</source>
        <translation>free</translation>
    </message>
    <message>
        <source>盤の長方形を選び直し、新しいゲームを始めます</source>
        <translation>Chooses another rectangle and starts a new game</translation>
    </message>
    <message>
        <source>バージョン情報を表示します</source>
        <translation>Shows the version information</translation>
    </message>
    <message>
        <source>ヘルプの目次を開きます</source>
        <translation>Opens the contents of the help</translation>
    </message>
    <message>
        <source>今の駒組みから完成形を自動で探します</source>
        <translation>Searches for finished boards from the pieces placed</translation>
    </message>
    <message>
        <source>完成形に記録する作成者名を変更します</source>
        <translation>Changes the creator name saved with finished boards</translation>
    </message>
    <message>
        <source>完成した盤を完成形として保存します</source>
        <translation>Saves the finished board</translation>
    </message>
    <message>
        <source>保存した完成形を閲覧します</source>
        <translation>Shows the saved boards</translation>
    </message>
    <message>
        <source>盤をクリアし、駒Ｘを置く位置からやり直します</source>
        <translation>Clears the board and starts again from placing the X piece</translation>
    </message>
    <message>
        <source>最後に置いた駒を盤から取り除きます</source>
        <translation>Takes the last piece placed off the board</translation>
    </message>
    <message>
        <source>キルーを終了します</source>
        <translation>Quits Kilu</translation>
    </message>
    <message>
        <source>この開始位置の全回答を閲覧します</source>
        <translation>Shows every answer for this start cell</translation>
    </message>
    <message>
        <source>反転</source>
        <translation>Mirror</translation>
    </message>
    <message>
        <source>盤の駒組みを反転します</source>
        <translation>Mirrors the pieces on the board</translation>
    </message>
    <message>
        <source>盤面</source>
        <translation>Board</translation>
    </message>
    <message>
        <source>駒パレット</source>
        <translation>Piece palette</translation>
    </message>
    <message>
        <source>メッセージ欄</source>
        <translation>Message panel</translation>
    </message>
    <message>
        <source>盤の駒組みを左右に反転します</source>
        <translation>Mirrors the pieces on the board left to right</translation>
    </message>
    <message>
        <source>盤の駒組みを前後に反転します</source>
        <translation>Mirrors the pieces on the board top to bottom</translation>
    </message>
    <message>
        <source>カーソルは盤の外</source>
        <translation>Cursor off the board</translation>
    </message>
    <message>
        <source>空き</source>
        <translation>empty</translation>
    </message>
    <message>
        <source>＊</source>
        <translation>star</translation>
    </message>
    <message>
        <source>列 %1 行 %2: %3</source>
        <translation>Column %1, row %2: %3</translation>
    </message>
    <message>
        <source>駒方向選択: </source>
        <translation>Orientations: </translation>
    </message>
    <message>
        <source>駒なし</source>
        <translation>no piece</translation>
    </message>
    <message>
        <source>駒%1、向き 1〜%2、</source>
        <translation>piece %1, orientations 1 to %2, </translation>
    </message>
    <message>
        <source>印なし</source>
        <translation>none marked</translation>
    </message>
    <message>
        <source>向き %1 に印</source>
        <translation>orientation %1 marked</translation>
    </message>
    <message>
        <source>、駒を運んでいます</source>
        <translation>, carrying the piece</translation>
    </message>
    <message>
        <source>盤 %1×%2、カーソルは盤の外</source>
        <translation>Board %1 × %2, cursor off the board</translation>
    </message>
    <message>
        <source>。ヒント: 列 %1 行 %2 に置けます</source>
        <translation>. Hint: it goes at column %1, row %2</translation>
    </message>
    <message>
        <source>。</source>
        <translation>. </translation>
    </message>
    <message>
        <source>、</source>
        <translation>, </translation>
    </message>
    <message>
        <source>メッセージなし</source>
        <translation>No message</translation>
    </message>
    <message>
        <source>ヘルプファイル %1 が見つかりません。</source>
        <translation>The help file %1 cannot be found.</translation>
    </message>
    <message>
        <source>ヘルプファイル %1 を開けません。</source>
        <translation>The help file %1 cannot be opened.</translation>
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
        <source>キルー KILU16W.EXE</source>
        <translation>Kilu KILU16W.EXE</translation>
    </message>
    <message>
        <source>長方形選択</source>
        <translation>Board Size</translation>
    </message>
    <message>
        <source>バージョン情報</source>
        <translation>About Kilu</translation>
    </message>
    <message>
        <source>ヘルプ</source>
        <translation>Help</translation>
    </message>
    <message>
        <source>自動解析</source>
        <translation>Analyse</translation>
    </message>
    <message>
        <source>作成者名変更</source>
        <translation>Change Creator Name</translation>
    </message>
    <message>
        <source>完成形保存</source>
        <translation>Save Board</translation>
    </message>
    <message>
        <source>完成形閲覧</source>
        <translation>Saved Boards</translation>
    </message>
    <message>
        <source>初期表示</source>
        <translation>Start Over</translation>
    </message>
    <message>
        <source>前に置いた駒削除</source>
        <translation>Take Back Last Piece</translation>
    </message>
    <message>
        <source>アプリ終了</source>
        <translation>Quit</translation>
    </message>
    <message>
        <source>全回答閲覧</source>
        <translation>All Answers</translation>
    </message>
    <message>
        <source>左右反転</source>
        <translation>Flip L-R</translation>
    </message>
    <message>
        <source>前後反転</source>
        <translation>Flip T-B</translation>
    </message>
    <message>
        <source>ファイル(&amp;F)</source>
        <translation>&amp;File</translation>
    </message>
    <message>
        <source>表示(&amp;V)</source>
        <translation>&amp;View</translation>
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
        <source>ヘルプ(&amp;H)</source>
        <translation>&amp;Help</translation>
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
        <source>完成形閲覧(&amp;L)...</source>
        <translation>Saved &amp;Boards...</translation>
    </message>
    <message>
        <source>盤のクリア(&amp;C)...</source>
        <translation>&amp;Start Over...</translation>
    </message>
    <message>
        <source>長方形選択(&amp;R)...</source>
        <translation>&amp;Board Size...</translation>
    </message>
    <message>
        <source>ユーザー名変更(&amp;N)...</source>
        <translation>Change Creator &amp;Name...</translation>
    </message>
    <message>
        <source>ヒント(&amp;H)</source>
        <translation>&amp;Hint</translation>
    </message>
    <message>
        <source>目次(&amp;C)...</source>
        <translation>&amp;Contents...</translation>
    </message>
    <message>
        <source>キー操作一覧(&amp;K)...</source>
        <translation>&amp;Keyboard Shortcuts...</translation>
    </message>
    <message>
        <source>バージョン情報(&amp;A)...</source>
        <translation>&amp;About Kilu...</translation>
    </message>
    <message>
        <source>この形から完成できる数と、次に置く駒と場所</source>
        <translation>How many ways this board can still be finished, and the next piece to place and where</translation>
    </message>
    <message>
        <source>保存フォルダ %1 を作れませんでした。</source>
        <translation>Could not create the save folder %1.</translation>
    </message>
    <message>
        <source>保存フォルダ %1 に書き込めませんでした。</source>
        <translation>Could not write to the save folder %1.</translation>
    </message>
    <message>
        <source>%1 は他のプログラムが使っているため書き込めませんでした。</source>
        <translation>Could not write %1: another program is using it.</translation>
    </message>
    <message>
        <source>元に戻す(&amp;Z)</source>
        <translation>&amp;Undo</translation>
    </message>
    <message>
        <source>やり直し(&amp;Y)</source>
        <translation>&amp;Redo</translation>
    </message>
    <message>
        <source>%1 は設定ファイルではないので、書き換えませんでした。</source>
        <translation>%1 is not a settings file, so it was not written over.</translation>
    </message>
    <message>
        <source>%1 は完成形のファイルではないので、保存しませんでした。</source>
        <translation>%1 is not a file of saved boards, so nothing was saved in it.</translation>
    </message>
    <message>
        <source>設定ファイル %1 のパスが長すぎて使えません。このゲームの設定は保存しません。</source>
        <translation>The path of the settings file %1 is too long to use. This game&apos;s settings will not be saved.</translation>
    </message>
    <message>
        <source>保存フォルダ %1 のパスが長すぎて使えません。</source>
        <translation>The path of the save folder %1 is too long to use.</translation>
    </message>
    <message>
        <source>%1 は完成形のファイルとしては大きすぎるので、読みませんでした。</source>
        <translation>%1 is too large to be a file of saved boards, so it was not read.</translation>
    </message>
</context>
<context>
    <name>kilu::TRectDlg</name>
    <message>
        <source>新長方形選択</source>
        <translation>New Game</translation>
    </message>
    <message>
        <source>長方形選択</source>
        <translation>Board Size</translation>
    </message>
    <message>
        <source>３＊２０</source>
        <translation>3 × 20</translation>
    </message>
    <message>
        <source>４＊１５</source>
        <translation>4 × 15</translation>
    </message>
    <message>
        <source>５＊１２</source>
        <translation>5 × 12</translation>
    </message>
    <message>
        <source>６＊１０</source>
        <translation>6 × 10</translation>
    </message>
    <message>
        <source>縦 3 マス、横 20 マスの長方形</source>
        <translation>A rectangle 3 squares high and 20 wide</translation>
    </message>
    <message>
        <source>縦 4 マス、横 15 マスの長方形</source>
        <translation>A rectangle 4 squares high and 15 wide</translation>
    </message>
    <message>
        <source>縦 5 マス、横 12 マスの長方形</source>
        <translation>A rectangle 5 squares high and 12 wide</translation>
    </message>
    <message>
        <source>縦 6 マス、横 10 マスの長方形</source>
        <translation>A rectangle 6 squares high and 10 wide</translation>
    </message>
    <message>
        <source>取消(&amp;C)</source>
        <translation>&amp;Cancel</translation>
    </message>
    <message>
        <source>決定(&amp;O)</source>
        <translation>&amp;OK</translation>
    </message>
</context>
<context>
    <name>kilu::TShowAll</name>
    <message>
        <source>この位置の解答はありまへん</source>
        <translation>No answers for this spot, sorry</translation>
    </message>
    <message>
        <source>発見数</source>
        <translation>Answers found</translation>
    </message>
    <message>
        <source>未発見のみ(&amp;U)</source>
        <translation>&amp;Unfound only</translation>
    </message>
    <message>
        <source>未発見のみ</source>
        <translation>Unfound only</translation>
    </message>
    <message>
        <source>スクロールバーと矢印キーで、まだ発見していない解答だけを順に見ます</source>
        <translation>The scroll bar and the arrow keys step through only the answers not found yet</translation>
    </message>
    <message>
        <source>発見の印</source>
        <translation>Found mark</translation>
    </message>
    <message>
        <source>閲覧番号: %1 %2</source>
        <translation>Answer No. %1 %2</translation>
    </message>
    <message>
        <source>この位置の解答はありません</source>
        <translation>This start cell has no answers</translation>
    </message>
    <message>
        <source>発見 ? / %1</source>
        <translation>Found ?/%1</translation>
    </message>
    <message>
        <source>保存した完成形を読めないため、発見数は分かりません</source>
        <translation>The saved boards cannot be read, so the finds are not known</translation>
    </message>
    <message>
        <source>発見 ? / %1　ファイル過大</source>
        <translation>Found ?/%1  file too large</translation>
    </message>
    <message>
        <source>保存した完成形のファイルが大きすぎて読まないため、発見数は分かりません</source>
        <translation>The file of saved boards is too large to be read, so the finds are not known</translation>
    </message>
    <message>
        <source>発見 %1 / %2&#x3000;全部発見！</source>
        <translation>Found %1/%2  All found!</translation>
    </message>
    <message>
        <source>この位置の解答 %1 個をすべて発見しました</source>
        <translation>All %1 answers for this start cell found</translation>
    </message>
    <message>
        <source>発見 %1 / %2</source>
        <translation>Found %1/%2</translation>
    </message>
    <message>
        <source>この位置の解答 %1 個のうち %2 個を発見</source>
        <translation>%2 of the %1 answers for this start cell found</translation>
    </message>
    <message>
        <source>発見済み</source>
        <translation>Found</translation>
    </message>
    <message>
        <source>この解答は発見済み</source>
        <translation>You have found this answer</translation>
    </message>
    <message>
        <source>この解答は未発見</source>
        <translation>You have not found this answer yet</translation>
    </message>
</context>
<context>
    <name>kilu::TShowPat</name>
    <message>
        <source>No.%1  完成者 : %2</source>
        <translation>No.%1  By: %2</translation>
    </message>
    <message>
        <source>作成日時 : %1</source>
        <translation>Date: %1</translation>
    </message>
</context>
<context>
    <name>kilu::TUserDlg</name>
    <message>
        <source>この文字は名前に使えまへん！
%1</source>
        <translation>A name can&apos;t hold these characters, sorry!
%1</translation>
    </message>
    <message>
        <source>ユーザー名変更</source>
        <translation>User Name</translation>
    </message>
    <message>
        <source>作成者名</source>
        <translation>Creator name</translation>
    </message>
    <message>
        <source>完成形に記録する名前（20 バイト、全角 10 文字まで）</source>
        <translation>The name saved with finished boards (up to 20 bytes: 10 full-width characters)</translation>
    </message>
    <message>
        <source>決定(&amp;O)</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>中止(&amp;C)</source>
        <translation>&amp;Cancel</translation>
    </message>
</context>
</TS>
