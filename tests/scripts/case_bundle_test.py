#!/usr/bin/env python3
"""The viewer's CASE/UCO bundles conform to the CASE ontology.

The viewer exports the bundled sample, a download whose profile fills every
field the page shows and the Takeout sample packed in a zip (by
make-takeout-archives), each to a .jsonld bundle; scripts/check-case must
find no result at all in any, and the zip must be left as it was. Two broken copies of the sample's
bundle show that the check can fail: one with a misspelt property, one
with a birthday typed as a date instead of a date and time. Each must be
reported as not conforming, with the offending property in every result.
All five files go to one run of the checker, which loads the ontology once.

Usage: case_bundle_test.py VIEWER CHECK_CASE SAMPLE_DOWNLOAD FULL_DOWNLOAD MAKE_TAKEOUT_ARCHIVES
"""

import hashlib
import json
import os
import shutil
import subprocess
import sys
import tempfile

VIEWER_SECONDS = 120
CHECKER_SECONDS = 240

OBSERVABLE = 'https://ontology.unifiedcyberontology.org/uco/observable/'
IDENTITY = 'https://ontology.unifiedcyberontology.org/uco/identity/'


def fail(message):
    sys.exit('case_bundle_test: ' + message)


def export_bundle(viewer, download, bundle, home):
    """The viewer's bundle of a copy of download, written to bundle."""
    copy = os.path.join(os.path.dirname(bundle), os.path.basename(bundle) + '.download')
    shutil.copytree(download, copy)
    run_viewer(viewer, os.path.join(copy, 'Manifest', 'Manifest.xml'), bundle, home)


def run_viewer(viewer, source, bundle, home):
    """The viewer's bundle of source (a manifest or an export), written to bundle."""
    env = dict(os.environ, HOME=home, XDG_CONFIG_HOME=os.path.join(home, '.config'), QT_QPA_PLATFORM='offscreen')
    result = subprocess.run([viewer, '--export', bundle, source],
                            env=env, capture_output=True, text=True, timeout=VIEWER_SECONDS)
    if result.returncode != 0 or not os.path.isfile(bundle):
        fail('the viewer did not export %s (%d):\n%s' % (bundle, result.returncode, result.stderr))


def export_takeout_bundle(viewer, make_archives, work, bundle, home):
    """The viewer's bundle of the Takeout sample in one zip, which it must
    leave byte for byte as it was."""
    packed = os.path.join(work, 'packed')
    subprocess.run([make_archives, packed], check=True, capture_output=True, timeout=VIEWER_SECONDS)
    archive = os.path.join(packed, 'zip', 'takeout-20261201T101010Z-001.zip')
    with open(archive, 'rb') as f:
        before = hashlib.sha256(f.read()).hexdigest()
    run_viewer(viewer, archive, bundle, home)
    with open(archive, 'rb') as f:
        if hashlib.sha256(f.read()).hexdigest() != before:
            fail('the viewer changed %s' % archive)


def replaced(node, key, change):
    """node with every value under key handed to change(key, value), which
    returns the new key and value; and how many it changed."""
    if isinstance(node, list):
        pairs = [replaced(item, key, change) for item in node]
        return [item for item, _ in pairs], sum(count for _, count in pairs)
    if not isinstance(node, dict):
        return node, 0
    result, count = {}, 0
    for k, v in node.items():
        v, inner = replaced(v, key, change)
        count += inner
        if k == key:
            k, v = change(k, v)
            count += 1
        result[k] = v
    return result, count


# The broken copies: name, the key changed, the change, and the IRI every
# result of the copy must name.
BROKEN = [
    ('misspelt-nickname', 'uco-observable:nickname',
     lambda k, v: ('uco-observable:nickName', v), OBSERVABLE + 'nickName'),
    ('birthdate-as-date', 'uco-identity:birthdate',
     lambda k, v: (k, {'@type': 'http://www.w3.org/2001/XMLSchema#date', '@value': '1985-07-14'}),
     IDENTITY + 'birthdate'),
]


def write_broken(bundle, work):
    """The broken copies of bundle: (file, IRI each result must name)."""
    with open(bundle, encoding='utf-8') as f:
        document = json.load(f)
    copies = []
    for name, key, change, offender in BROKEN:
        broken, count = replaced(document, key, change)
        if count == 0:
            fail('the sample\'s bundle has no %s to break' % key)
        path = os.path.join(work, name + '.jsonld')
        with open(path, 'w', encoding='utf-8') as f:
            json.dump(broken, f, ensure_ascii=False, indent=1)
        copies.append((path, offender))
    return copies


def verdicts(output):
    """The checker's output as {file: (first line, result lines)}."""
    found, current = {}, None
    for line in output.splitlines():
        if line.startswith('  ') and current:
            found[current][1].append(line.strip())
            continue
        for verdict in (': conforms', ': does not conform'):
            if line.endswith(verdict):
                current = line[:-len(verdict)]
                found[current] = (verdict[2:], [])
                break
        else:
            fail('the checker printed an unexpected line: %r' % line)
    return found


def main():
    if len(sys.argv) != 6:
        sys.exit('usage: case_bundle_test.py VIEWER CHECK_CASE SAMPLE_DOWNLOAD FULL_DOWNLOAD MAKE_TAKEOUT_ARCHIVES')
    viewer, check_case, sample, full, make_archives = sys.argv[1:]
    work = tempfile.mkdtemp(prefix='case-bundle-')
    try:
        home = os.path.join(work, 'home')
        os.mkdir(home)
        conforming = [os.path.join(work, 'sample.jsonld'), os.path.join(work, 'full-profile.jsonld')]
        for download, bundle in zip((sample, full), conforming):
            export_bundle(viewer, download, bundle, home)
        conforming.append(os.path.join(work, 'takeout-zip.jsonld'))
        export_takeout_bundle(viewer, make_archives, work, conforming[-1], home)
        broken = write_broken(conforming[0], work)

        files = conforming + [path for path, _ in broken]
        result = subprocess.run([check_case] + files, capture_output=True, text=True, timeout=CHECKER_SECONDS)
        if result.returncode != 1:
            fail('the checker exited with %d, not 1 (one file or more not conforming):\n%s%s'
                 % (result.returncode, result.stdout, result.stderr))
        found = verdicts(result.stdout)
        if sorted(found) != sorted(files):
            fail('the checker reported on %s, not on %s' % (sorted(found), sorted(files)))

        for path in conforming:
            verdict, results = found[path]
            if verdict != 'conforms' or results:
                fail('%s %s:\n%s' % (os.path.basename(path), verdict, '\n'.join(results)))
        for path, offender in broken:
            verdict, results = found[path]
            if verdict != 'does not conform' or not results:
                fail('the broken copy %s passed' % os.path.basename(path))
            unrelated = [line for line in results if offender not in line]
            if unrelated:
                fail('%s: results that do not name %s:\n%s'
                     % (os.path.basename(path), offender, '\n'.join(unrelated)))
        print('case_bundle_test: the bundles conform; the broken copies do not (%s)'
              % '; '.join('%s: %d results' % (os.path.basename(p), len(found[p][1])) for p, _ in broken))
    finally:
        shutil.rmtree(work, ignore_errors=True)


if __name__ == '__main__':
    main()
