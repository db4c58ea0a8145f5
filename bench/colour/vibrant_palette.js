// SPDX-FileCopyrightText: 2027 The Lumorana developers
// SPDX-License-Identifier: MIT
// Times node-vibrant's palette extraction, for comparison with ImageColors.
// Usage: node vibrant_palette.js <decoding|pixels> <quality> <iterations> <file>
//   decoding: each extraction decodes the file, as Vibrant.from(file).getPalette() does;
//   pixels:   the file is decoded once and each extraction runs the pipeline on its pixels.
// quality is node-vibrant's downsampling factor per side: 1 reads every pixel, its default 5
// reads one in 25. (pixels needs quality 1: node-vibrant shrinks the loaded image in place.)
// Prints the mean milliseconds per extraction, timed once the engine is warm: a few extractions
// first, so that the figure is the optimised code's, as the other side's is. NODE_PATH must reach
// node-vibrant.
const { Vibrant } = require("node-vibrant/node");
const { NodeImage } = require("@vibrant/image-node");

async function main() {
    const [mode, qualityText, iterationsText, file] = process.argv.slice(2);
    const quality = Math.max(1, parseInt(qualityText, 10) || 1);
    const n = Math.max(1, parseInt(iterationsText, 10) || 1);
    let run;
    if (mode === "pixels") {
        if (quality !== 1) {
            throw new Error("pixels mode reads every pixel: quality must be 1");
        }
        const image = await new NodeImage().load(file);
        const vibrant = new Vibrant(file, { quality: 1 });
        run = () => vibrant._process(image, { generators: ["default"] });
    } else {
        run = () => Vibrant.from(file).quality(quality).getPalette();
    }
    // Warm: until a few extractions and at least a second have gone by, so that the engine's
    // optimising compiler has seen the hot loops.
    const warmStart = process.hrtime.bigint();
    for (let i = 0; i < 3 || process.hrtime.bigint() - warmStart < 1000000000n; ++i) {
        await run();
    }
    const start = process.hrtime.bigint();
    for (let i = 0; i < n; ++i) {
        await run();
    }
    console.log(String(Number(process.hrtime.bigint() - start) / 1e6 / n));
}

main().catch((error) => {
    console.error(String(error));
    process.exit(1);
});
