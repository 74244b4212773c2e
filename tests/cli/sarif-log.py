#!/usr/bin/env python3
"""quillet-dump --check --format sarif: one log for all the files, valid against the SARIF 2.1.0
schema's definitions of what it holds, each result where the bytes say, whatever the names."""
import json
import os
import re
import subprocess
import sys
import tempfile
import urllib.parse

import jsonschema

DUMP, SCHEMA = os.path.abspath(sys.argv[1]), sys.argv[2]

# An absolute file URI or a relative reference, every byte but the unreserved ones and '/' encoded.
URI = re.compile(r"^(file://)?([A-Za-z0-9\-._~/]|%[0-9A-F]{2})+$")

FILES = {
    b"plain.txt": b"ok\nab\xffc\n",
    b"a name, with: colons%25 and\nline.txt": b"x\xe2\x80\xaey\n",
    b"caf\xe9.txt": b"\xe2\x80\x8b",
    b"clean.txt": b"\xef\xbb\xbfclean\ttext\r\n",
}


def check(arguments, cwd):
    run = subprocess.run([DUMP, "--check=invalid,invisible,bidi", "--format", "sarif"] + arguments,
                         cwd=cwd, capture_output=True)
    log = json.loads(run.stdout)
    jsonschema.Draft4Validator(json.load(open(SCHEMA))).validate(log)
    return run.returncode, log


def line_and_column(data, offset):
    line_start = max(data.rfind(b"\n", 0, offset), data.rfind(b"\r", 0, offset)) + 1
    line = 1 + data.count(b"\n", 0, offset)
    return line, 1 + len(data[line_start:offset].decode("utf-8", "replace"))


def main():
    with tempfile.TemporaryDirectory() as folder:
        root = os.fsencode(folder)
        for name, data in FILES.items():
            with open(os.path.join(root, name), "wb") as file:
                file.write(data)
        names = [os.fsdecode(name) for name in FILES] + [os.path.join(folder, "plain.txt")]
        status, log = check(names, folder)
        assert status == 1, status
        run = log["runs"][0]
        assert run["columnKind"] == "unicodeCodePoints"
        rules = [rule["id"] for rule in run["tool"]["driver"]["rules"]]
        # Every rule says what it finds.
        assert all(rule["shortDescription"]["text"] for rule in run["tool"]["driver"]["rules"])
        seen = []
        for result in run["results"]:
            assert rules[result["ruleIndex"]] == result["ruleId"]
            location = result["locations"][0]["physicalLocation"]
            uri = location["artifactLocation"]["uri"]
            assert URI.match(uri), uri
            path = urllib.parse.unquote_to_bytes(uri.removeprefix("file://"))
            data = open(os.path.join(root, path), "rb").read()
            region = location["region"]
            offset = region["byteOffset"]
            assert 0 <= offset < len(data), region
            assert (region["startLine"], region["startColumn"]) == line_and_column(data, offset), \
                (uri, region)
            seen.append((os.path.basename(path), result["ruleId"], offset))
        assert seen == [
            (b"plain.txt", "invalid", 5),
            (b"a name, with: colons%25 and\nline.txt", "invisible", 1),
            (b"a name, with: colons%25 and\nline.txt", "bidi", 1),
            (b"caf\xe9.txt", "invisible", 0),
            (b"plain.txt", "invalid", 5),
        ], seen
        # A clean file: a valid log without results, and success.
        status, log = check(["clean.txt"], folder)
        assert status == 0 and log["runs"][0]["results"] == [], (status, log)
        # Standard input has no URI, but a description.
        with open(os.path.join(root, b"plain.txt"), "rb") as stdin:
            run = subprocess.run([DUMP, "--check", "--format", "sarif"], stdin=stdin,
                                 capture_output=True)
        log = json.loads(run.stdout)
        jsonschema.Draft4Validator(json.load(open(SCHEMA))).validate(log)
        location = log["runs"][0]["results"][0]["locations"][0]["physicalLocation"]
        assert location["artifactLocation"] == {"description": {"text": "standard input"}}, location
        check_many_names(root)
    print("SARIF logs are valid and place every result")


def check_many_names(root):
    """5,000 names through --files0-from, more than one command line takes: one log, which
    json.tool and the schema accept, with every file's results, and the status of the worst."""
    tree = os.path.join(root, b"many")
    os.mkdir(tree)
    names = []
    for i in range(5000):
        name = os.path.join(tree, b"file %d.txt" % i)
        with open(name, "wb") as file:
            file.write(b"bad \xff byte\n" if i % 100 == 7 else b"clean\n")
        names.append(name)
    listed = b"\0".join(names) + b"\0"
    run = subprocess.run([DUMP, "--check", "--format", "sarif", "--files0-from=-"], input=listed,
                         capture_output=True)
    assert run.returncode == 1, (run.returncode, run.stderr)
    subprocess.run([sys.executable, "-m", "json.tool"], input=run.stdout, check=True,
                   capture_output=True)
    log = json.loads(run.stdout)
    jsonschema.Draft4Validator(json.load(open(SCHEMA))).validate(log)
    assert len(log["runs"]) == 1
    uris = [result["locations"][0]["physicalLocation"]["artifactLocation"]["uri"]
            for result in log["runs"][0]["results"]]
    assert uris == ["file://" + urllib.parse.quote(names[i]) for i in range(7, 5000, 100)], uris[:3]
    # A name that cannot be read is told, the others still go into the one log: status 2.
    run = subprocess.run([DUMP, "--check", "--format", "sarif", "--files0-from=-"],
                         input=listed + b"missing\0", capture_output=True)
    assert run.returncode == 2, run.returncode
    assert len(json.loads(run.stdout)["runs"][0]["results"]) == 50
    assert run.stderr == b"quillet-dump: missing: No such file or directory\n", run.stderr


main()
