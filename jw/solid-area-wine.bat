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
rem 集計の窓は Linux 版の solid-area で、scripts/install-jw がこのファイルと同じフォルダに置き、
rem そのパスとこのフォルダのパスを Unix の書き方で start の行と案内の行に書き入れる(Linux 版は
rem C:\ のパスを読めない)。Wine の start /unix は待たない。
rem プログラムが無い(または実行できない)と、start /unix は同じ名前のこのファイル
rem (solid-area.bat)を代わりに実行し、このファイルが自分を繰り返し起動してしまう。
rem そこで先にプログラムがあるかを確かめ、無ければ写しを作らずに理由を Jw_cad に返す。
rem 写しの名前を付けて代わりに実行されたときは、その写しを消して終わる。
setlocal
if "%~1"=="--own-copy" goto instead
if not exist "%~dp0solid-area" goto missing
:pick
set "SA_SEL=solid-area-selection-%RANDOM%%RANDOM%.txt"
if exist "%~dp0%SA_SEL%" goto pick
copy /y "%~dp0JWC_TEMP.TXT" "%~dp0%SA_SEL%" >nul
start "" /unix "@SOLID_AREA_TOOL@" --own-copy "@SOLID_AREA_DIR@/%SA_SEL%"
if errorlevel 1 goto failed
> "%~dp0JWC_TEMP.TXT" echo h#ソリッド面積集計の窓を開きました
exit /b 0
:failed
del "%~dp0%SA_SEL%"
> "%~dp0JWC_TEMP.TXT" echo he集計の窓を起動できませんでした："@SOLID_AREA_TOOL@"（Linux で scripts/install-jw を実行し直して下さい）
exit /b 0
:missing
> "%~dp0JWC_TEMP.TXT" echo he集計の窓のプログラムがありません："@SOLID_AREA_TOOL@"（Linux で scripts/install-jw を実行し直して下さい）
exit /b 0
:instead
set "SA_SEL=%~nx2"
if /i "%SA_SEL:~0,21%"=="solid-area-selection-" del "%~dp0%SA_SEL%"
exit /b 1
