@REM 求積表を作図
@echo off
REM #jww
REM #cd
REM #h1
REM #hc 求積表にするソリッドを範囲選択してください
REM #1 求積表の左上を指示してください
REM #g1
REM #gn
REM #bz
REM #e
rem Jw_cad はこのファイルが終わるのを待ってから JWC_TEMP.TXT を読み戻し、
rem solid-area-draw.exe が書いた求積表、各ソリッドの記号と三斜の寸法線を作図する。
rem そのため start を使わずに呼び、終わるまで待つ。
"%~dp0solid-area-draw.exe" --sheet
