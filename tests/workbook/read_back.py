#!/usr/bin/python3
"""Writes a workbook with solid-area-report --xlsx and reads it back with an
independent reader: every sheet's table must equal `solid-area-report --page N`
on the same file and choices (rows of zeros left out, the total kept), and the
last sheet `solid-area-report --sheet` row for row; values as numbers whose
number format shows exactly the printed text, labels and formulas as texts.

  read_back.py [--emulator PROG] [--office SOFFICE] REPORT OUT.xlsx SELECTION [CHOICES...]

With --office the workbook is also converted to CSV by that LibreOffice
(headless, a private profile) and each sheet's CSV must show the same texts.
"""
import argparse
import csv
import glob
import os
import shutil
import subprocess
import sys
import tempfile

from decimal import Decimal

import openpyxl


def run(cmd):
    done = subprocess.run(cmd, stdout=subprocess.PIPE, stderr=subprocess.PIPE)
    if done.returncode != 0:
        sys.exit(f"{cmd} failed ({done.returncode}): {done.stderr.decode(errors='replace')}")
    return done.stdout.decode("utf-8")


def nonzero(texts):
    return any(t != "" and float(t) != 0 for t in texts)


def expected_tables(report, selection, choices):
    """Per page: its rows, each a list of (text, is_value)."""
    tables = []
    page1 = run(report + ["--utf8", "--page", "1", selection] + choices).splitlines()
    unit = page1[0].rsplit(" ", 1)[1]
    decimals = None
    rows = [[("種類", False), ("面積" + unit, False)]]
    values = []
    for line in page1:
        caption, rest = line.split("：", 1)
        value = rest.split(" ")[0]
        decimals = len(value.split(".")[1]) if "." in value else 0
        if float(value) != 0:
            rows.append([(caption, False), (value, True)])
            values.append(Decimal(value))
    rows.append([("合計", False), (f"{sum(values, Decimal(0)):.{decimals}f}", True)])
    tables.append(rows)
    for page in (2, 3, 4):
        lines = run(report + ["--utf8", "--page", str(page), selection] + choices).splitlines()
        grid = [line.split("\t") for line in lines]
        rows = []
        for r, cells in enumerate(grid):
            if r not in (0, len(grid) - 1) and not nonzero(cells[1:]):
                continue
            rows.append([(c, r > 0 and i > 0) for i, c in enumerate(cells)])
        tables.append(rows)
    # The area sheet: every row; its areas (the last column) are values.
    lines = run(report + ["--utf8", "--sheet", selection] + choices).splitlines()
    grid = [line.split("\t") for line in lines]
    tables.append([[(c, r > 0 and i == len(cells) - 1) for i, c in enumerate(cells)]
                   for r, cells in enumerate(grid)])
    return tables, decimals


# The sheets' names: the pages' tabs without their accelerator marks.
SHEET_NAMES = ["Page(1)", "Page(2)", "Page(3)", "Page(4)", "求積表(5)"]


def table_rows(sheet):
    """The rows below the title block's empty row."""
    rows = list(sheet.iter_rows())
    blank = next(i for i, row in enumerate(rows) if all(c.value is None for c in row))
    return rows[:blank], rows[blank + 1:]


def check_workbook(path, tables, decimals, selection):
    book = openpyxl.load_workbook(path)
    fmt = "0" if decimals == 0 else "0." + "0" * decimals
    errors = []
    assert len(book.worksheets) == len(tables), [s.title for s in book.worksheets]
    for page, (sheet, want) in enumerate(zip(book.worksheets, tables), start=1):
        if sheet.title != SHEET_NAMES[page - 1]:
            errors.append(f"sheet {page} is named {sheet.title}")
        title, got = table_rows(sheet)
        words = {row[0].value: row[1].value for row in title if row[0].value}
        if words.get("ファイル") != selection or words.get("小数点以下の桁数") != str(decimals):
            errors.append(f"{sheet.title}: title block {words}")
        named = page in (2, 3)
        if len(got) != len(want):
            errors.append(f"{sheet.title}: {len(got)} rows, expected {len(want)}")
            continue
        for r, (cells, expect) in enumerate(zip(got, want)):
            cells = [c for c in cells]
            if named:
                name = cells.pop(1)
                if name.value is not None and name.data_type != "s":
                    errors.append(f"{sheet.title} row {r}: name {name.value!r} is not a text")
            for cell, (text, is_value) in zip(cells, expect):
                where = f"{sheet.title}!{cell.coordinate}"
                if is_value and text != "":
                    if cell.data_type != "n" or cell.number_format != fmt:
                        errors.append(f"{where}: {cell.value!r} ({cell.data_type}, "
                                      f"{cell.number_format}) is not a number shown as {fmt}")
                    elif cell.value != float(text) or f"{cell.value:.{decimals}f}" != text:
                        errors.append(f"{where}: {cell.value!r}, expected {text}")
                else:
                    if (cell.value or "") != text or (text and cell.data_type != "s"):
                        errors.append(f"{where}: {cell.value!r}, expected the text {text!r}")
            if len(cells) < len(expect) and any(t for t, _ in expect[len(cells):]):
                errors.append(f"{sheet.title} row {r}: cells missing")
        frozen = f"{'C' if named or page == 5 else 'B'}{len(title) + 3}"
        if sheet.freeze_panes != frozen:
            errors.append(f"{sheet.title}: frozen at {sheet.freeze_panes}, expected {frozen}")
    return errors


def check_office(soffice, path, tables, named_pages=(2, 3)):
    errors = []
    with tempfile.TemporaryDirectory() as work:
        profile = os.path.join(work, "profile")
        # Every sheet, texts as shown, UTF-8 (the filter's options).
        options = 'csv:Text - txt - csv (StarCalc):44,34,76,1,,0,false,true,true,false,false,-1'
        subprocess.run([soffice, f"-env:UserInstallation=file://{profile}", "--headless",
                        "--convert-to", options, "--outdir", work, path],
                       check=True, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL,
                       timeout=300)
        stem = os.path.splitext(os.path.basename(path))[0]
        for page, want in enumerate(tables, start=1):
            name = os.path.join(work, f"{stem}-{SHEET_NAMES[page - 1]}.csv")
            if not os.path.exists(name):
                errors.append(f"no CSV for {SHEET_NAMES[page - 1]}: {sorted(os.listdir(work))}")
                continue
            with open(name, encoding="utf-8", newline="") as f:
                rows = list(csv.reader(f))
            blank = next(i for i, row in enumerate(rows) if not any(row))
            got = rows[blank + 1:]
            if len(got) != len(want):
                errors.append(f"CSV Page({page}): {len(got)} rows, expected {len(want)}")
                continue
            for r, (cells, expect) in enumerate(zip(got, want)):
                if page in named_pages:
                    cells = cells[:1] + cells[2:]
                texts = [t for t, _ in expect]
                cells = (cells + [""] * len(texts))[:len(texts)]
                if cells != texts:
                    errors.append(f"CSV Page({page}) row {r}: {cells}, expected {texts}")
    return errors


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--emulator")
    parser.add_argument("--office")
    parser.add_argument("report")
    parser.add_argument("out")
    parser.add_argument("selection")
    parser.add_argument("choices", nargs=argparse.REMAINDER)
    args = parser.parse_args()
    report = ([args.emulator] if args.emulator else []) + [args.report]
    if os.path.exists(args.out):
        os.remove(args.out)
    run(report + ["--xlsx", args.out, args.selection] + args.choices)
    tables, decimals = expected_tables(report, args.selection, args.choices)
    errors = check_workbook(args.out, tables, decimals, args.selection)
    if args.office:
        errors += check_office(args.office, args.out, tables)
    for e in errors[:40]:
        print(e)
    sys.exit(1 if errors else 0)


main()
