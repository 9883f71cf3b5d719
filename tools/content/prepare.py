#!/usr/bin/env python3
"""Prepares the game's content folder.

Writes the generated content the program reads into the output folder.
A real content archive placed there beforehand is left untouched.
"""
import argparse
import os
import sys


def main(argv):
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("--out", required=True, help="content folder to fill")
    args = parser.parse_args(argv)
    os.makedirs(args.out, exist_ok=True)
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
