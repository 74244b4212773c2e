#!/usr/bin/python3
"""A file system of one file, file.bin, that reads as SOURCE reads but for the faults asked for:
--bad FROM:TO fails every read that touches [FROM, TO) with an I/O error, as bad sectors do;
--hang FROM holds every read that touches FROM or beyond until the file RELEASE exists, as a
hung network mount does. Reads go straight to the file system (direct_io), so that each read a
program asks for is the one answered. Runs in the foreground until unmounted."""
import argparse
import errno
import os
import stat
import time

import fusepy


class FaultyFile(fusepy.Operations):
    def __init__(self, source, bad, hang, release):
        self.source = source
        self.bad = bad
        self.hang = hang
        self.released = release

    def getattr(self, path, fh=None):
        if path == "/":
            return {"st_mode": stat.S_IFDIR | 0o755, "st_nlink": 2}
        if path != "/file.bin":
            raise fusepy.FuseOSError(errno.ENOENT)
        status = os.stat(self.source)
        return {"st_mode": stat.S_IFREG | 0o444, "st_nlink": 1, "st_size": status.st_size,
                "st_mtime": status.st_mtime, "st_ctime": status.st_ctime,
                "st_atime": status.st_atime}

    def readdir(self, path, fh):
        return [".", "..", "file.bin"]

    def open(self, path, flags):
        if path != "/file.bin":
            raise fusepy.FuseOSError(errno.ENOENT)
        return os.open(self.source, os.O_RDONLY)

    def release(self, path, fh):
        os.close(fh)
        return 0

    def read(self, path, size, offset, fh):
        end = offset + size
        if self.bad and offset < self.bad[1] and end > self.bad[0]:
            raise fusepy.FuseOSError(errno.EIO)
        if self.hang is not None and end > self.hang:
            while not os.path.exists(self.released):
                time.sleep(0.05)
        return os.pread(fh, size, offset)


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("source")
    parser.add_argument("mountpoint")
    parser.add_argument("--bad")
    parser.add_argument("--hang", type=int)
    parser.add_argument("--release", default="/nonexistent")
    arguments = parser.parse_args()
    bad = tuple(int(n) for n in arguments.bad.split(":")) if arguments.bad else None
    fusepy.FUSE(FaultyFile(os.path.abspath(arguments.source), bad, arguments.hang,
                           arguments.release),
                arguments.mountpoint, foreground=True, direct_io=True, ro=True)


if __name__ == "__main__":
    main()
