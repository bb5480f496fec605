@REM ソリッド面積集計→EXCEL
REM #jww
REM #cd
REM #h1
REM #gn
REM #hc 面積を集計するソリッドを範囲選択してください
REM #e
@echo off
rem Jw_cad はこのファイルの横に JWC_TEMP.TXT を書く。横の solid-area.exe が起動時にそれを読む。
rem 待たずに終わる: 集計の窓を開いたまま Jw_cad で作業を続けられるように。
rem solid-area.exe は JWC_TEMP.TXT を書き換えないので、Jw_cad は何も描かない。
start "" "%~dp0solid-area.exe"
