"""Files outside the program folder: a scenario takes a snapshot of the Wine prefix's drive C (the
user's folders with the Startup folder, the system's folders) and later asks what has changed since.
Temp folders are left out: other tests write their scratch files there."""

import os
import pathlib

import bench


def snapshot():
    root = pathlib.Path(bench.ENV["WINEPREFIX"]) / "drive_c"
    files = {}
    for folder, subfolders, names in os.walk(root):
        subfolders[:] = [name for name in subfolders if name.lower() != "temp"]
        for name in names:
            path = pathlib.Path(folder) / name
            try:
                status = path.lstat()
            except OSError:
                continue
            files[str(path.relative_to(root))] = (status.st_size, status.st_mtime_ns)
    return files


def changed_since(before):
    after = snapshot()
    return sorted(path for path in before.keys() | after.keys() if before.get(path) != after.get(path))
