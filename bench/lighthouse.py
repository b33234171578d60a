# SPDX-FileCopyrightText: 2026 The Quindle developers
# SPDX-License-Identifier: MIT
"""Lighthouse's four scores for the site, as a phone and as a desktop browser sees it, each run
a number of times in Debian's headless Chromium; the total blocking time, the figure that moves
the performance score from run to run, and the largest contentful paint; and every audit that fell short, by name. Last, the same
for a blank page that loads the same fonts: what this machine scores for a page with nothing in
it, run for run.
    lighthouse.py SITE [RUNS]   (bench/lighthouse/node_modules: npm ci --prefix bench/lighthouse)"""
import json
import os
import shutil
import subprocess
import sys
import tempfile

import web_bench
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
    blocking = round(result["audits"]["total-blocking-time"]["numericValue"])
    painted = round(result["audits"]["largest-contentful-paint"]["numericValue"])
    short = sorted(audit["id"] for audit in result["audits"].values()
                   if audit.get("score") is not None and audit["score"] < 1
                   and audit.get("scoreDisplayMode") in ("binary", "numeric", "metricSavings"))
    return scores, blocking, painted, short


def main(site_folder, runs):
    with tempfile.TemporaryDirectory() as scratch:
        served = os.path.join(scratch, "site")
        shutil.copytree(site_folder, served)
        with open(os.path.join(served, "floor.html"), "w") as floor:
            floor.write(web_bench.BLANK)
        site = page_driver.Site(served, compress=True)
        report = os.path.join(scratch, "report.json")
        try:
            print(f"{'':14} {'perf':>5} {'a11y':>5} {'best':>5} {'seo':>5} {'TBT ms':>7}"
                  f" {'LCP ms':>7}   short of full marks")
            for page, url in (("", site.url), ("floor ", site.url + "floor.html")):
                for form in ("mobile", "desktop"):
                    for n in range(runs):
                        scores, blocking, painted, short = run(url, form, report)
                        print(f"{page + form:14} " + " ".join(f"{s:5d}" for s in scores)
                              + f" {blocking:7d} {painted:7d}   {', '.join(short) or '-'}")
        finally:
            site.stop()


if __name__ == "__main__":
    main(sys.argv[1], int(sys.argv[2]) if len(sys.argv) > 2 else 2)
