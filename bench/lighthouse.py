# SPDX-FileCopyrightText: 2026 The Quindle developers
# SPDX-License-Identifier: MIT
"""Lighthouse's four scores for the site, as a phone and as a desktop browser sees it, each run
a number of times in Debian's headless Chromium; and every audit that fell short, by name.
    lighthouse.py SITE [RUNS]   (bench/lighthouse/node_modules: npm ci --prefix bench/lighthouse)"""
import json
import os
import subprocess
import sys
import tempfile

from quindle_tools import page as page_driver

HERE = os.path.dirname(os.path.abspath(__file__))
LIGHTHOUSE = os.path.join(HERE, "lighthouse", "node_modules", ".bin", "lighthouse")
CATEGORIES = ["performance", "accessibility", "best-practices", "seo"]


def run(url, form, report):
    flags = " ".join(page_driver.QUIET)
    command = [LIGHTHOUSE, url, "--quiet", "--output=json", f"--output-path={report}",
               f"--only-categories={','.join(CATEGORIES)}", f"--chrome-flags={flags}"]
    if form == "desktop":
        command.append("--preset=desktop")
    subprocess.run(command, check=True, env={**os.environ, "CHROME_PATH": page_driver.CHROMIUM})
    with open(report) as kept:
        result = json.load(kept)
    scores = [round(result["categories"][c]["score"] * 100) for c in CATEGORIES]
    short = sorted(audit["id"] for audit in result["audits"].values()
                   if audit.get("score") is not None and audit["score"] < 1
                   and audit.get("scoreDisplayMode") in ("binary", "numeric", "metricSavings"))
    return scores, short


def main(site_folder, runs):
    site = page_driver.Site(site_folder, compress=True)
    try:
        with tempfile.TemporaryDirectory() as scratch:
            print(f"{'':8} {'perf':>5} {'a11y':>5} {'best':>5} {'seo':>5}   short of full marks")
            for form in ("mobile", "desktop"):
                for n in range(runs):
                    scores, short = run(site.url, form, os.path.join(scratch, "report.json"))
                    print(f"{form:8} " + " ".join(f"{s:5d}" for s in scores)
                          + f"   {', '.join(short) or '-'}")
    finally:
        site.stop()


if __name__ == "__main__":
    main(sys.argv[1], int(sys.argv[2]) if len(sys.argv) > 2 else 2)
