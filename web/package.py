#!/usr/bin/env python3
"""Puts the page together in its own folder, which holds the game's files and
nothing else (the build folder's caches and logs are never served):

    package.py BUILD_FOLDER WEB_FOLDER SITE_FOLDER

- outwit.js, outwit.wasm and outwit.data from the build, and the page, its
  script, the manifest and the icons from web/;
- page.js learns each download's size, for its progress bar;
- sw.js learns the build's version (a digest of every file) and the list of
  files to keep offline;
- every file that compresses is also written gzip- and brotli-compressed
  (.gz, .br), so that the server sends those as they are.

Without Debian's python3-brotli only the gzip copies are written."""
from __future__ import annotations

import gzip
import hashlib
import json
import os
import shutil
import sys
from pathlib import Path

BUILT = ["outwit.js", "outwit.wasm", "outwit.data"]
PAGE = ["index.html", "manifest.webmanifest"]
COMPRESSED = {".html", ".js", ".wasm", ".data", ".webmanifest", ".json", ".svg"}


def write_if_changed(path: Path, data: bytes) -> bool:
    if path.exists() and path.read_bytes() == data:
        return False
    temporary = path.with_name(path.name + ".part")
    temporary.write_bytes(data)
    os.replace(temporary, path)
    return True


def compress(path: Path, brotli) -> None:
    data = path.read_bytes()
    digest = hashlib.sha256(data).hexdigest()
    stamp = path.with_name(path.name + ".sha256")
    # The same file compresses to the same bytes: only a changed one is done again.
    if stamp.exists() and stamp.read_text() == digest and path.with_name(path.name + ".gz").exists() \
            and (brotli is None or path.with_name(path.name + ".br").exists()):
        return
    write_if_changed(path.with_name(path.name + ".gz"), gzip.compress(data, compresslevel=9, mtime=0))
    if brotli is not None:
        # The largest files at a quality that keeps the build quick; they lose under 3 %.
        quality = 11 if len(data) < 1 << 20 else 9
        write_if_changed(path.with_name(path.name + ".br"), brotli.compress(data, quality=quality, lgwin=24))
    stamp.write_text(digest)


def main() -> None:
    if len(sys.argv) != 4:
        sys.exit(__doc__)
    build, web, site = (Path(argument) for argument in sys.argv[1:])
    site.mkdir(parents=True, exist_ok=True)
    (site / "icons").mkdir(exist_ok=True)
    try:
        import brotli
    except ImportError:
        print("package.py: no brotli (python3-brotli): gzip copies only", file=sys.stderr)
        brotli = None

    served: list[str] = []
    for name in BUILT:
        write_if_changed(site / name, (build / name).read_bytes())
        served.append(name)
    for name in PAGE:
        write_if_changed(site / name, (web / name).read_bytes())
        served.append(name)
    for icon in sorted((web / "icons").glob("*.png")):
        write_if_changed(site / "icons" / icon.name, icon.read_bytes())
        served.append(f"icons/{icon.name}")
    sizes = {name: (site / name).stat().st_size for name in BUILT}
    page = (web / "page.js").read_text(encoding="utf-8").replace("/*@SIZES@*/ {}", json.dumps(sizes))
    write_if_changed(site / "page.js", page.encode("utf-8"))
    served.append("page.js")

    version = hashlib.sha256()
    for name in sorted(served):
        version.update(name.encode("utf-8") + b"\0" + (site / name).read_bytes())
    worker = (web / "sw.js").read_text(encoding="utf-8")
    worker = worker.replace("@VERSION@", version.hexdigest()[:16])
    worker = worker.replace("/*@FILES@*/ []", json.dumps(["./"] + served))
    write_if_changed(site / "sw.js", worker.encode("utf-8"))
    served.append("sw.js")

    # Whatever an older build left that this one does not serve goes.
    keep = set(served)
    for path in sorted(site.rglob("*")):
        if not path.is_file() or path.name == ".served":
            continue
        name = path.relative_to(site).as_posix()
        base = name
        for suffix in (".gz", ".br", ".sha256"):
            if name.endswith(suffix):
                base = name[: -len(suffix)]
        if base not in keep:
            path.unlink()
    for name in served:
        if Path(name).suffix in COMPRESSED:
            compress(site / name, brotli)
    # What the server may send: these names and nothing else.
    write_if_changed(site / ".served", json.dumps(sorted(served), indent=0).encode("utf-8"))
    print(f"page in {site}: version {version.hexdigest()[:16]}, {len(served)} files")


if __name__ == "__main__":
    main()
