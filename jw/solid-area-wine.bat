@REM ソリッド面積集計→EXCEL (Linux 版を Wine から起動)
@echo off
REM #jww
REM #cd
REM #h1
REM #hc 面積を集計するソリッドを範囲選択してください
REM #g1
REM #gn
REM #bz
REM #e
rem 上の指定(Jw_cad が読む): Windows 版 Jw_cad の外部変形 / JWC_TEMP.TXT をこのファイルの横に書く /
rem 範囲選択一回とその案内 / 書込みレイヤグループだけでなく全レイヤグループの図形を選ぶ(グループ別の
rem 集計のため) / レイヤグループとレイヤの名前を書く / 座標を図寸(用紙上の mm)で書く(集計は
rem レイヤグループの縮尺を掛けて実寸の面積にする) / 指定の終わり。
rem 選択図形はこの回だけの名前に写して集計の窓に渡す。窓は読んだらその写しを消す。
rem 続けて次の外部変形を実行しても、開いている窓の集計は変わらない。
rem 窓を待たずに終わるので Jw_cad はすぐ使える。JWC_TEMP.TXT には案内だけを書くので、
rem Jw_cad は「未実行」とせず、何も描かない。
setlocal
:pick
set "SA_SEL=solid-area-selection-%RANDOM%%RANDOM%.txt"
if exist "%~dp0%SA_SEL%" goto pick
copy /y "%~dp0JWC_TEMP.TXT" "%~dp0%SA_SEL%" >nul
rem scripts/install-jw がこのファイルを置くとき、@SOLID_AREA_TOOL@ を横に置いた Linux 版
rem solid-area の Unix のパスに、@SOLID_AREA_DIR@ をこのフォルダの Unix のパスに書き換える。
rem Linux 版には Unix のパスで写しを渡す。Wine の start /unix は待たない。
start "" /unix "@SOLID_AREA_TOOL@" --own-copy "@SOLID_AREA_DIR@/%SA_SEL%"
> "%~dp0JWC_TEMP.TXT" echo h#ソリッド面積集計の窓を開きました
