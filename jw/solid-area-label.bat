@REM ソリッド面積を記入
@echo off
REM #jww
REM #cd
REM #h1
REM #hc 面積を記入するソリッドを範囲選択してください
REM #g1
REM #gn
REM #bz
REM #e
rem Jw_cad はこのファイルが終わるのを待ってから JWC_TEMP.TXT を読み戻し、
rem solid-area-draw.exe が書いた面積を各ソリッドの中央に作図する。
rem そのため start を使わずに呼び、終わるまで待つ。
"%~dp0solid-area-draw.exe" --labels
