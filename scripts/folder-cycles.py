#!/usr/bin/env python3
"""Finds include cycles between the source folders.

Every folder holding sources is a node; a file's #include of a header in another folder is an
edge. Folders that reach each other through includes form a cycle, printed with the includes
that make it. Exits 1 when a cycle touches one of the folders given (by prefix: "ui" means ui/
and every folder under it), or any cycle when none is given. With --both-ways only two folders
that include each other directly count.

    scripts/folder-cycles.py                  every folder
    scripts/folder-cycles.py ui               only cycles through ui/ and its sub-folders
    scripts/folder-cycles.py --both-ways ui   only pairs of folders, one of them under ui/
"""

import pathlib
import re
import sys
from collections import defaultdict

ROOT = pathlib.Path(__file__).resolve().parent.parent
# Sources of the game and the engine; tests, benchmarks and tools may include anything.
OUTSIDE = {"build", "tests", "bench", "tools", "assets", "docs", "scripts", ".git", ".ci"}
INCLUDE = re.compile(r'^\s*#\s*include\s+"([^"]+)"')


def include_edges():
    """(from folder, to folder) -> the include lines that make the edge."""
    edges = defaultdict(list)
    for path in sorted(ROOT.rglob("*")):
        if path.suffix not in (".h", ".cpp") or not path.is_file():
            continue
        relative = path.relative_to(ROOT)
        if relative.parts[0] in OUTSIDE:
            continue
        folder = str(relative.parent)
        for line in path.read_text(errors="replace").splitlines():
            match = INCLUDE.match(line)
            if not match or not (ROOT / match.group(1)).is_file():
                continue
            target = str(pathlib.PurePosixPath(match.group(1)).parent)
            if target != folder:
                edges[(folder, target)].append(f"{relative} -> {match.group(1)}")
    return edges


def strongly_connected(nodes, successors):
    """Tarjan's components, each a sorted list of folders."""
    index, low, on_stack, stack, components = {}, {}, set(), [], []

    def visit(node):
        index[node] = low[node] = len(index)
        stack.append(node)
        on_stack.add(node)
        for nxt in successors[node]:
            if nxt not in index:
                visit(nxt)
                low[node] = min(low[node], low[nxt])
            elif nxt in on_stack:
                low[node] = min(low[node], index[nxt])
        if low[node] == index[node]:
            component = []
            while True:
                member = stack.pop()
                on_stack.discard(member)
                component.append(member)
                if member == node:
                    break
            components.append(sorted(component))

    sys.setrecursionlimit(10000)
    for node in sorted(nodes):
        if node not in index:
            visit(node)
    return components


def touches(component, prefixes):
    if not prefixes:
        return True
    return any(folder == p or folder.startswith(p + "/") for folder in component for p in prefixes)


def main(arguments):
    both_ways = "--both-ways" in arguments
    prefixes = [a.rstrip("/") for a in arguments if a != "--both-ways"]
    edges = include_edges()
    successors = defaultdict(set)
    nodes = set()
    for source, target in edges:
        successors[source].add(target)
        nodes.update((source, target))
    if both_ways:
        components = [sorted(pair) for pair in {frozenset(e) for e in edges if (e[1], e[0]) in edges}]
    else:
        components = strongly_connected(nodes, successors)
    cycles = [c for c in sorted(components) if len(c) > 1 and touches(c, prefixes)]
    for component in cycles:
        print("cycle: " + ", ".join(component))
        members = set(component)
        for (source, target), lines in sorted(edges.items()):
            if source in members and target in members:
                print(f"  {source} -> {target}:")
                for line in lines:
                    print(f"    {line}")
    if not cycles:
        found = "no two folders include each other" if both_ways else "no include cycle between folders"
        print(found + (" under " + ", ".join(prefixes) if prefixes else ""))
    return 1 if cycles else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
