#!/usr/bin/env python3
"""Draws every sprite of the game into content/sprites/ and writes sprites.json.

    tools/art/generate.py [--out DIR] [--previews DIR] [PREFIX ...]

Each family module returns (resource name, Svg, extra) triples; extra holds the pivot
([x, y] fractions, y up from the bottom) and the nine-slice border ([left, bottom, right,
top] pixels) where they differ from the defaults. Output is deterministic. The tenant
figures' clip table goes beside the sprites folder as Figures.json, written from the same
table the frames are drawn from. With --previews,
layout files for `svg_preview --compose` are written too (rooms furnished at every level, the
tower assembled), so whole scenes can be looked at through the game's rasteriser.
"""

import argparse
import json
import pathlib
import shutil
import sys

import background
import effects
import facilities
import figure_clips
import furniture
import interface
import loading
import previews
import public
import rooms
import shop_panel
import tenant_ui
import tenants
import tower
import waiters

ROOT = pathlib.Path(__file__).resolve().parents[2]
FAMILIES = (background, tower, rooms, furniture, facilities, public, interface, loading, effects,
            tenants, waiters, shop_panel, figure_clips, tenant_ui)


def collect():
    sprites = []
    for family in FAMILIES:
        sprites += family.sprites()
    names = [name for name, _, _ in sprites]
    duplicates = {n for n in names if names.count(n) > 1}
    if duplicates:
        sys.exit(f"duplicate sprite names: {sorted(duplicates)}")
    return sorted(sprites, key=lambda item: item[0])


def write(sprites, out, prefixes):
    if not prefixes and out.exists():
        shutil.rmtree(out)
    manifest = {}
    for name, svg, extra in sprites:
        manifest[name] = {key: extra[key] for key in ("pivot", "border") if key in extra}
        if prefixes and not any(name.startswith(p) for p in prefixes):
            continue
        path = out / f"{name}.svg"
        path.parent.mkdir(parents=True, exist_ok=True)
        path.write_text(svg.render())
    text = json.dumps({"sprites": manifest}, indent=1, sort_keys=True)
    (out / "sprites.json").write_text(text + "\n")
    (out.parent / "Figures.json").write_text(figure_clips.manifest_text())


def dumps(value, indent=0):
    """JSON with one key per line; lists of numbers and objects of numbers on one line."""
    pad = " " * (indent + 1)
    scalar = (int, float)
    if isinstance(value, dict) and not all(isinstance(v, scalar) for v in value.values()):
        items = [f"{pad}{json.dumps(k)}: {dumps(v, indent + 1)}" for k, v in value.items()]
        return "{\n" + ",\n".join(items) + "\n" + " " * indent + "}"
    if isinstance(value, list) and not all(isinstance(v, scalar) for v in value):
        items = [pad + dumps(v, indent + 1) for v in value]
        return "[\n" + ",\n".join(items) + "\n" + " " * indent + "]"
    return json.dumps(value, separators=(", ", ": "))


def write_manifests(out):
    """Files a family writes beside the sprite folder (clip tables), from its `manifests`,
    which reads the repository's content."""
    for family in FAMILIES:
        for name, data in getattr(family, "manifests", lambda _: {})(ROOT / "content").items():
            (out / name).write_text(dumps(data) + "\n")


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--out", type=pathlib.Path, default=ROOT / "content" / "sprites")
    parser.add_argument("--previews", type=pathlib.Path,
                        help="also write svg_preview layout files into this folder")
    parser.add_argument("prefixes", nargs="*", help="only rewrite sprites with these prefixes")
    args = parser.parse_args()
    sprites = collect()
    write(sprites, args.out, args.prefixes)
    write_manifests(args.out.parent)
    if args.previews:
        previews.write_all(args.previews, args.out, sprites)
    print(f"{len(sprites)} sprites -> {args.out}")


if __name__ == "__main__":
    main()
