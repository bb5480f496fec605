@REM ソリッド面積集計→EXCEL (Linux 版を Wine から起動)
REM #jww
REM #cd
REM #h1
REM #gn
REM #hc 面積を集計するソリッドを範囲選択してください
REM #e
@echo off
rem scripts/install-jw がこのファイルを置くとき、下の @SOLID_AREA_TOOL@ を
rem 横に置いた Linux 版 solid-area の Unix のパスに書き換える。
rem Wine の start /unix は待たない。solid-area は起動時に横の JWC_TEMP.TXT を読む。
start "" /unix "@SOLID_AREA_TOOL@"
