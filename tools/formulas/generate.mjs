// Typesets the lecture's formulas: every source assets/formulas/form_NN/NAME.tex becomes
// NAME.svg beside it (or under --out DIR), with glyphs as paths in black ink and nothing that a
// Tiny-profile SVG renderer would drop: nested <svg> viewports are flattened into groups.
//
//   node tools/formulas/generate.mjs [--out DIR] [--report]
//
// A source starts with comment lines that place it:
//   % box: LEFT TOP WIDTH HEIGHT   the control's design box in twips (required)
//   % em: N                        typeset at 1 em = N twips instead of filling the box
//   % baseline: N                  with em: the baseline N twips below the box's top
//                                  (otherwise the formula is centred vertically)
// Any other line starting with % is a comment. The rest is the formula in TeX.
//
// Without `em` the SVG's viewBox is the formula's own box, which the renderer scales to fit
// the design box (left-aligned, centred vertically). With `em` the viewBox is widened to the
// design box's shape, so that fitting it gives exactly that size. The output is deterministic.

import fs from 'node:fs';
import path from 'node:path';
import {fileURLToPath} from 'node:url';

import {mathjax} from 'mathjax-full/js/mathjax.js';
import {TeX} from 'mathjax-full/js/input/tex.js';
import {SVG} from 'mathjax-full/js/output/svg.js';
import {liteAdaptor} from 'mathjax-full/js/adaptors/liteAdaptor.js';
import {RegisterHTMLHandler} from 'mathjax-full/js/handlers/html.js';
import {AllPackages} from 'mathjax-full/js/input/tex/AllPackages.js';
import {Configuration} from 'mathjax-full/js/input/tex/Configuration.js';
import {EnvironmentMap} from 'mathjax-full/js/input/tex/SymbolMap.js';
import ParseMethodsModule from 'mathjax-full/js/input/tex/ParseMethods.js';
import BaseMethodsModule from 'mathjax-full/js/input/tex/base/BaseMethods.js';

const here = path.dirname(fileURLToPath(import.meta.url));
const repo = path.resolve(here, '..', '..');
const sourceDir = path.join(repo, 'assets', 'formulas');

const TWIPS_PER_PIXEL = 15;
const UNITS_PER_EM = 1000;  // MathJax's SVG user units

// ---------------------------------------------------------------------------------------------
// Small helpers

function fail(where, message) {
    throw new Error(`${where}: ${message}`);
}

// A number as short, stable text: at most three decimals, no "-0".
function num(x) {
    const r = Math.round(x * 1000) / 1000;
    return Object.is(r, -0) ? '0' : String(r);
}

function parseNumbers(text) {
    return text.trim().split(/[\s,]+/).map(Number);
}

// Affine matrices [a b c d e f]: x' = a x + c y + e, y' = b x + d y + f.
const IDENTITY = [1, 0, 0, 1, 0, 0];

function multiply(m, n) {
    return [
        m[0] * n[0] + m[2] * n[1], m[1] * n[0] + m[3] * n[1],
        m[0] * n[2] + m[2] * n[3], m[1] * n[2] + m[3] * n[3],
        m[0] * n[4] + m[2] * n[5] + m[4], m[1] * n[4] + m[3] * n[5] + m[5],
    ];
}

function apply(m, x, y) {
    return [m[0] * x + m[2] * y + m[4], m[1] * x + m[3] * y + m[5]];
}

function parseTransform(where, text) {
    let m = IDENTITY;
    const re = /(\w+)\s*\(([^)]*)\)/g;
    let match;
    let consumed = '';
    while ((match = re.exec(text))) {
        consumed += match[0];
        const v = parseNumbers(match[2]);
        switch (match[1]) {
        case 'translate': m = multiply(m, [1, 0, 0, 1, v[0], v.length > 1 ? v[1] : 0]); break;
        case 'scale': m = multiply(m, [v[0], 0, 0, v.length > 1 ? v[1] : v[0], 0, 0]); break;
        case 'matrix': m = multiply(m, v); break;
        default: fail(where, `unsupported transform ${match[1]}`);
        }
    }
    if (consumed.replace(/\s/g, '') !== text.replace(/\s/g, '')) fail(where, `unreadable transform "${text}"`);
    return m;
}

// The points of a path's outline and control polygon (absolute commands only, as MathJax
// writes them), and whether it is an axis-aligned rectangle.
function pathPoints(where, d) {
    const tokens = d.match(/[A-Za-z]|-?(?:\d+\.?\d*|\.\d+)(?:e-?\d+)?/g) || [];
    const points = [];
    let i = 0, cmd = '', x = 0, y = 0, sx = 0, sy = 0, px = 0, py = 0, lastQuad = false;
    let onlyLines = true;
    const next = () => Number(tokens[i++]);
    while (i < tokens.length) {
        if (/[A-Za-z]/.test(tokens[i])) cmd = tokens[i++];
        if (cmd !== cmd.toUpperCase()) fail(where, `relative path command ${cmd}`);
        let quad = false;
        switch (cmd) {
        case 'M': x = next(); y = next(); sx = x; sy = y; points.push([x, y]); cmd = 'L'; break;
        case 'L': x = next(); y = next(); points.push([x, y]); break;
        case 'H': x = next(); points.push([x, y]); break;
        case 'V': y = next(); points.push([x, y]); break;
        case 'Z': x = sx; y = sy; break;
        case 'Q': px = next(); py = next(); x = next(); y = next();
            points.push([px, py], [x, y]); quad = true; onlyLines = false; break;
        case 'T':
            px = lastQuad ? 2 * x - px : x; py = lastQuad ? 2 * y - py : y;
            x = next(); y = next(); points.push([px, py], [x, y]); quad = true; onlyLines = false; break;
        case 'C': {
            const p = [next(), next(), next(), next()];
            x = next(); y = next(); points.push([p[0], p[1]], [p[2], p[3]], [x, y]);
            px = p[2]; py = p[3]; onlyLines = false; break;
        }
        default: fail(where, `unsupported path command ${cmd}`);
        }
        lastQuad = quad;
    }
    const xs = new Set(points.map(p => p[0])), ys = new Set(points.map(p => p[1]));
    const rectangle = onlyLines && xs.size === 2 && ys.size === 2;
    return {points, rectangle};
}

// ---------------------------------------------------------------------------------------------
// Sources

function readSource(file) {
    const where = path.relative(repo, file);
    const text = fs.readFileSync(file, 'utf8');
    const directives = {};
    const body = [];
    for (const line of text.split('\n')) {
        const m = line.match(/^%\s*(box|em|baseline)\s*:\s*(.*)$/);
        if (m) directives[m[1]] = parseNumbers(m[2]);
        else if (!line.startsWith('%')) body.push(line);
    }
    const box = directives.box;
    if (!box || box.length !== 4 || box.some(v => !Number.isInteger(v)) || box[2] <= 0 || box[3] <= 0)
        fail(where, 'needs a first line "% box: LEFT TOP WIDTH HEIGHT" in whole twips');
    if (directives.baseline && !directives.em) fail(where, '"baseline" needs "em"');
    return {
        where,
        form: path.basename(path.dirname(file)),
        name: path.basename(file, '.tex'),
        box,
        em: directives.em ? directives.em[0] : null,
        baseline: directives.baseline ? directives.baseline[0] : null,
        tex: body.join('\n').trim(),
    };
}

function listSources() {
    const forms = fs.readdirSync(sourceDir).filter(d => /^form_\d\d$/.test(d)).sort();
    const files = [];
    for (const form of forms) {
        for (const f of fs.readdirSync(path.join(sourceDir, form)).sort()) {
            if (f.endsWith('.tex')) files.push(path.join(sourceDir, form, f));
        }
    }
    return files;
}

// ---------------------------------------------------------------------------------------------
// Typesetting and clean-up

const ParseMethods = ParseMethodsModule.default;
const BaseMethods = BaseMethodsModule.default;

// \begin{bmatrixgap}{0.6em} ... \end{bmatrixgap}: a bracketed matrix whose columns stand the given
// gap apart (bmatrix has 1em), so that matrices of one- and two-digit numbers can share a size.
new EnvironmentMap('lecture-environments', ParseMethods.environment, {
    bmatrixgap: 'BracketMatrixWithGap',
}, {
    BracketMatrixWithGap(parser, begin) {
        const gap = parser.GetArgument('\\begin{' + begin.getName() + '}');
        return BaseMethods.Array(parser, begin, '[', ']', 'c', gap);
    },
});
Configuration.create('lecture', {handler: {environment: ['lecture-environments']}});

const adaptor = liteAdaptor();
RegisterHTMLHandler(adaptor);
const tex = new TeX({
    packages: [...AllPackages, 'lecture'],
    formatError: (jax, err) => { throw err; },
});
const output = new SVG({fontCache: 'none', internalSpeechTitles: false});
const html = mathjax.document('', {InputJax: tex, OutputJax: output});

const DROPPED_ATTRIBUTES = /^(style|role|focusable|class|aria-.*|data-.*)$/;
const ALLOWED_ELEMENTS = new Set(['svg', 'g', 'path', 'rect']);

function elementChildren(node) {
    return adaptor.childNodes(node).filter(n => adaptor.kind(n) !== '#text' && adaptor.kind(n) !== '#comment');
}

function attr(node, name) {
    const v = adaptor.getAttribute(node, name);
    return v === undefined || v === null ? null : String(v);
}

// The bounding box of an element's ink in the coordinates of its parent.
function bounds(where, node, matrix) {
    const own = attr(node, 'transform');
    const m = own ? multiply(matrix, parseTransform(where, own)) : matrix;
    const kind = adaptor.kind(node);
    let points = [];
    if (kind === 'path') {
        points = pathPoints(where, attr(node, 'd') || '').points;
    } else if (kind === 'rect') {
        const x = Number(attr(node, 'x') || 0), y = Number(attr(node, 'y') || 0);
        points = [[x, y], [x + Number(attr(node, 'width')), y + Number(attr(node, 'height'))]];
    } else {
        let box = null;
        for (const child of elementChildren(node)) box = union(box, bounds(where, child, m));
        return box;
    }
    let box = null;
    for (const [x, y] of points) {
        const [tx, ty] = apply(m, x, y);
        box = union(box, [tx, ty, tx, ty]);
    }
    return box;
}

function union(a, b) {
    if (!a) return b;
    if (!b) return a;
    return [Math.min(a[0], b[0]), Math.min(a[1], b[1]), Math.max(a[2], b[2]), Math.max(a[3], b[3])];
}

// A nested <svg x y width height viewBox> clips its content to its viewport. Qt's renderer stops
// at such an element, so it becomes a group with the same placement; what stuck out of the
// viewport (the extenders of stretched delimiters) is cut off exactly, which is possible
// because those pieces are plain rectangles.
function flattenViewport(where, node) {
    const x = Number(attr(node, 'x') || 0), y = Number(attr(node, 'y') || 0);
    const w = Number(attr(node, 'width')), h = Number(attr(node, 'height'));
    const vb = parseNumbers(attr(node, 'viewBox') || `0 0 ${w} ${h}`);
    const sx = w / vb[2], sy = h / vb[3];
    const aspect = attr(node, 'preserveAspectRatio');
    if (aspect !== 'none' && Math.abs(sx - sy) > 1e-9 * Math.max(sx, sy))
        fail(where, 'nested viewport with a non-uniform scale');
    const clip = [vb[0], vb[1], vb[0] + vb[2], vb[1] + vb[3]];
    const slack = 0.5;

    for (const child of elementChildren(node)) {
        const box = bounds(where, child, IDENTITY);
        if (!box) continue;
        const inside = box[0] >= clip[0] - slack && box[1] >= clip[1] - slack &&
                       box[2] <= clip[2] + slack && box[3] <= clip[3] + slack;
        if (inside) continue;
        const kind = adaptor.kind(child);
        const m = attr(child, 'transform') ? parseTransform(where, attr(child, 'transform')) : IDENTITY;
        if (kind !== 'path' || !pathPoints(where, attr(child, 'd')).rectangle || m[1] !== 0 || m[2] !== 0)
            fail(where, 'content outside a nested viewport that is not a plain rectangle');
        const x0 = Math.max(box[0], clip[0]), y0 = Math.max(box[1], clip[1]);
        const x1 = Math.min(box[2], clip[2]), y1 = Math.min(box[3], clip[3]);
        if (x1 <= x0 || y1 <= y0) {
            adaptor.remove(child);
            continue;
        }
        adaptor.removeAttribute(child, 'transform');
        adaptor.setAttribute(child, 'd', `M${num(x0)} ${num(y0)}H${num(x1)}V${num(y1)}H${num(x0)}Z`);
    }

    const g = adaptor.node('g');
    const tx = x - vb[0] * sx, ty = y - vb[1] * sy;
    const parts = [];
    if (tx !== 0 || ty !== 0) parts.push(`translate(${num(tx)},${num(ty)})`);
    if (sx !== 1 || sy !== 1) parts.push(`scale(${num(sx)},${num(sy)})`);
    if (parts.length) adaptor.setAttribute(g, 'transform', parts.join(' '));
    for (const child of [...adaptor.childNodes(node)]) adaptor.append(g, child);
    adaptor.replace(g, node);
    return g;
}

function clean(where, node, isRoot) {
    const kind = adaptor.kind(node);
    if (!ALLOWED_ELEMENTS.has(kind)) fail(where, `unexpected <${kind}> (is a glyph missing from the math fonts?)`);
    if (kind === 'svg' && !isRoot) node = flattenViewport(where, node);
    for (const name of adaptor.allAttributes(node).map(a => a.name)) {
        const value = attr(node, name);
        if (DROPPED_ATTRIBUTES.test(name)) adaptor.removeAttribute(node, name);
        else if (value === 'currentColor') adaptor.setAttribute(node, name, '#000000');
    }
    // Glyphs are filled; a zero-width stroke is no stroke at all.
    if (attr(node, 'stroke-width') === '0') {
        adaptor.removeAttribute(node, 'stroke-width');
        adaptor.setAttribute(node, 'stroke', 'none');
    }
    for (const child of [...adaptor.childNodes(node)]) {
        const k = adaptor.kind(child);
        if (k === '#comment') adaptor.remove(child);
        else if (k === '#text') {
            if (adaptor.value(child).trim() !== '') fail(where, 'unexpected text in the SVG');
            adaptor.remove(child);
        } else {
            clean(where, child, false);
        }
    }
    // A group that only held MathJax's bookkeeping attributes adds nothing.
    if (!isRoot && adaptor.kind(node) === 'g' && adaptor.allAttributes(node).length === 0) {
        for (const child of [...adaptor.childNodes(node)]) adaptor.insert(child, node);
        adaptor.remove(node);
    }
}

// ---------------------------------------------------------------------------------------------
// One formula

function typeset(src) {
    const container = html.convert(src.tex, {display: true, em: 16, ex: 8, containerWidth: 1e6});
    const svg = adaptor.firstChild(container);
    if (adaptor.kind(svg) !== 'svg') fail(src.where, 'MathJax gave no SVG');
    clean(src.where, svg, true);

    // The formula's own box: x from 0, y from -height to depth (y grows downwards). Some glyphs
    // reach a little beyond it (the tail of an italic p, the top of a tall root), so the area to
    // show is the union of that box and the ink.
    const [vx, vy, vw, vh] = parseNumbers(attr(svg, 'viewBox'));
    let ink = null;
    for (const child of elementChildren(svg)) ink = union(ink, bounds(src.where, child, IDENTITY));
    const [x0, y0, x1, y1] = union([vx, vy, vx + vw, vy + vh], ink);
    const [, , boxW, boxH] = src.box;
    const fitEm = UNITS_PER_EM * Math.min(boxW / (x1 - x0), boxH / (y1 - y0));

    let view, em;
    if (src.em === null) {
        em = fitEm;
        view = [x0, y0, x1 - x0, y1 - y0];
    } else {
        em = src.em;
        if (em > fitEm + 1e-6)
            fail(src.where, `at em ${em} the formula does not fit its box (largest em ${Math.floor(fitEm)})`);
        const w = boxW * UNITS_PER_EM / em, h = boxH * UNITS_PER_EM / em;
        let top;
        if (src.baseline === null) {
            // The formula's box centred, moved as little as needed to keep all ink inside.
            top = Math.min(Math.max(vy - (h - vh) / 2, y1 - h), y0);
        } else {
            top = -src.baseline * UNITS_PER_EM / em;
            if (top > y0 + 1e-6 || top + h < y1 - 1e-6)
                fail(src.where, 'the baseline puts the formula outside its box');
        }
        view = [x0, top, w, h];
    }

    // Where the formula's own box lands inside the design box, in twips: the renderer scales the
    // viewBox to fit the design box, left-aligned and centred vertically.
    const s = Math.min(boxW / view[2], boxH / view[3]);
    const offsetY = (boxH - view[3] * s) / 2;
    const content = [(vx - view[0]) * s, offsetY + (vy - view[1]) * s, vw * s, vh * s];

    for (const name of adaptor.allAttributes(svg).map(a => a.name)) adaptor.removeAttribute(svg, name);
    adaptor.setAttribute(svg, 'xmlns', 'http://www.w3.org/2000/svg');
    adaptor.setAttribute(svg, 'width', `${num(view[2] * s / TWIPS_PER_PIXEL)}px`);
    adaptor.setAttribute(svg, 'height', `${num(view[3] * s / TWIPS_PER_PIXEL)}px`);
    adaptor.setAttribute(svg, 'viewBox', view.map(num).join(' '));
    const desc = adaptor.node('desc', {}, [adaptor.text(
        `${src.form}/${src.name} box ${src.box.join(' ')} content ${content.map(v => num(Math.round(v * 10) / 10)).join(' ')}`)]);
    adaptor.insert(desc, adaptor.firstChild(svg));

    const text = '<?xml version="1.0" encoding="UTF-8"?>\n' + adaptor.outerHTML(svg) + '\n';
    return {text, em, fitEm, limit: boxW / vw < boxH / vh ? 'width' : 'height'};
}

// ---------------------------------------------------------------------------------------------

function main(argv) {
    let outDir = sourceDir;
    let report = false;
    for (let i = 0; i < argv.length; ++i) {
        if (argv[i] === '--out') outDir = path.resolve(argv[++i]);
        else if (argv[i] === '--report') report = true;
        else throw new Error(`usage: node generate.mjs [--out DIR] [--report]`);
    }
    const sources = listSources();
    if (sources.length === 0) throw new Error(`no formula sources under ${sourceDir}`);
    for (const file of sources) {
        const src = readSource(file);
        const result = typeset(src);
        const target = path.join(outDir, src.form, `${src.name}.svg`);
        fs.mkdirSync(path.dirname(target), {recursive: true});
        fs.writeFileSync(target, result.text);
        if (report) {
            const pt = v => (v / 20).toFixed(1).padStart(5);
            console.log(`${(src.form + '/' + src.name).padEnd(28)} box ${src.box.slice(2).join('x').padEnd(10)} ` +
                        `fills at ${pt(result.fitEm)} pt (${result.limit.padEnd(6)})  drawn at ${pt(result.em)} pt`);
        }
    }
    if (!report) console.log(`${sources.length} formulas written to ${path.relative(process.cwd(), outDir) || '.'}`);
}

main(process.argv.slice(2));
