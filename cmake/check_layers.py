#!/usr/bin/env python3
"""The include direction of the build: a target includes only headers of its
own folders and of the libraries it links, directly or through what they
link.

Run by the build (target varnel_layers, which every target of the tree waits
for) with the list of targets that CMake writes at the end of configuration
(VarnelTargets.txt):

    check_layers.py <source root> <binary dir> <target list>

A library owns the headers of its folders: its SOURCE_DIR, the folders of its
sources and the include folders it exposes below its SOURCE_DIR. For every
target the script reads its sources and the headers of its own folders, and
every `#include "..."` that resolves (as the compiler does: the including
file's folder, then the target's include path) to a header of the source
tree:
  - a header of its own folders is its own;
  - a header owned by a library must be of a library in its link closure;
  - a header owned by no library (a test fixture, a benchmark helper, a
    header of tests/support, whose library sets VARNEL_SHARED_HEADERS) is
    read as part of the target: its includes count as the target's.
Every offence is printed as "file:line: ..." and the build stops.
"""
import os
import re
import sys

INCLUDE = re.compile(r'^\s*#\s*include\s*"([^"]+)"')
LIBRARY_KINDS = {'STATIC_LIBRARY', 'SHARED_LIBRARY', 'OBJECT_LIBRARY', 'INTERFACE_LIBRARY'}
HEADER_EXT = ('.h', '.hpp')


class Target:
    def __init__(self, name, kind, source_dir):
        self.name = name
        self.kind = kind
        self.source_dir = source_dir
        self.sources = []
        self.links = []
        self.include_dirs = []
        self.interface_include_dirs = []
        self.shared_headers = False


def read_targets(path):
    targets = {}
    cur = None
    with open(path, encoding='utf-8') as f:
        for line in f:
            line = line.rstrip('\n')
            if not line:
                continue
            tag, _, value = line.partition(' ')
            if tag == 'T':
                name, kind, source_dir = value.split(' ', 2)
                cur = targets[name] = Target(name, kind, os.path.normpath(source_dir))
            elif tag == 'S':
                cur.sources.append(value)
            elif tag == 'L':
                cur.links.append(value)
            elif tag == 'I':
                cur.include_dirs.append(value)
            elif tag == 'J':
                cur.interface_include_dirs.append(value)
            elif tag == 'F':
                cur.shared_headers = True
    return targets


def link_name(item):
    """The target name of a LINK_LIBRARIES entry, or None."""
    m = re.fullmatch(r'\$<LINK_ONLY:([^<>$]+)>', item)
    if m:
        item = m.group(1)
    if item.startswith('$<') or item.startswith('-') or '/' in item:
        return None
    return item


def closure(targets, name):
    seen = set()
    todo = [name]
    while todo:
        t = targets.get(todo.pop())
        if t is None:
            continue
        for item in t.links:
            n = link_name(item)
            if n and n not in seen:
                seen.add(n)
                todo.append(n)
    seen.discard(name)
    return seen


def plain_dirs(items, root, binary):
    out = []
    for d in items:
        if '$<' in d:
            m = re.fullmatch(r'\$<BUILD_INTERFACE:([^<>$]+)>', d)
            if not m:
                continue
            d = m.group(1)
        d = os.path.normpath(d)
        if inside(d, root) and not inside(d, binary):
            out.append(d)
    return out


def inside(path, folder):
    return path == folder or path.startswith(folder + os.sep)


def main():
    root, binary, listing = (os.path.normpath(a) for a in sys.argv[1:4])
    targets = read_targets(listing)

    # Folders of each target, from its own sources; ownership of libraries.
    own_dirs = {}
    owners = {}
    for t in targets.values():
        dirs = {t.source_dir}
        for s in t.sources:
            s = os.path.normpath(os.path.join(t.source_dir, s))
            if inside(s, root) and not inside(s, binary):
                dirs.add(os.path.dirname(s))
        for d in plain_dirs(t.interface_include_dirs, root, binary):
            if d != t.source_dir and inside(d, t.source_dir):
                dirs.add(d)
        if t.shared_headers:
            # Headers read as part of whichever target includes them (the
            # tests' shared fixtures): owned by no one, the library's own
            # sources checked like any other.
            dirs = set()
        own_dirs[t.name] = dirs
        if t.kind in LIBRARY_KINDS and dirs:
            for d in dirs:
                owners.setdefault(d, set()).add(t.name)

    includes_of = {}

    def includes(path):
        if path not in includes_of:
            found = []
            try:
                with open(path, encoding='utf-8', errors='replace') as f:
                    for no, line in enumerate(f, 1):
                        m = INCLUDE.match(line)
                        if m:
                            found.append((no, m.group(1)))
            except OSError:
                pass
            includes_of[path] = found
        return includes_of[path]

    def rel(path):
        return os.path.relpath(path, root)

    offences = []
    for t in sorted(targets.values(), key=lambda t: t.name):
        links = closure(targets, t.name)
        search = plain_dirs(t.include_dirs, root, binary)
        for n in sorted(links):
            if n in targets:
                search += plain_dirs(targets[n].interface_include_dirs, root, binary)
        mine = own_dirs[t.name]

        files = []
        for s in t.sources:
            s = os.path.normpath(os.path.join(t.source_dir, s))
            if inside(s, root) and not inside(s, binary) and os.path.isfile(s):
                files.append(s)
        for d in sorted(mine):
            if os.path.isdir(d):
                files += sorted(os.path.join(d, f) for f in os.listdir(d) if f.endswith(HEADER_EXT))

        read = set()
        todo = [(f, None) for f in files]
        while todo:
            path, via = todo.pop(0)
            if path in read:
                continue
            read.add(path)
            for no, inc in includes(path):
                resolved = None
                for d in [os.path.dirname(path)] + search:
                    cand = os.path.normpath(os.path.join(d, inc))
                    if os.path.isfile(cand):
                        resolved = cand
                        break
                if resolved is None or not inside(resolved, root) or inside(resolved, binary):
                    continue
                folder = os.path.dirname(resolved)
                if folder in mine:
                    continue
                lib = owners.get(folder)
                if lib is None:
                    # A header of no library: part of the target that includes it.
                    todo.append((resolved, via or path))
                elif not (lib & links):
                    where = f'{rel(path)}:{no}'
                    through = f' (read for {rel(via)})' if via else ''
                    offences.append(
                        f'{where}: {t.name} includes "{inc}"{through}, a header of '
                        f'{", ".join(sorted(lib))}, which {t.name} does not link')

    if offences:
        print('Include direction: a target includes only headers of its own folders and of the libraries '
              'it links (directly or through them).', file=sys.stderr)
        for o in offences:
            print(o, file=sys.stderr)
        print('Link the library (target_link_libraries / LIBS of the folder\'s CMakeLists.txt) if it is '
              'below, or move what is shared down a layer.', file=sys.stderr)
        return 1
    return 0


if __name__ == '__main__':
    sys.exit(main())
