// Times node-vibrant's palette extraction of image files, for comparison with ImageColors.
// Usage: node vibrant_palette.js <iterations> <file>...   (NODE_PATH must reach node-vibrant)
// Prints one line per file: the file, a tab, and the mean milliseconds per extraction, which
// include decoding the file as node-vibrant always does.
const { Vibrant } = require("node-vibrant/node");

async function main() {
    const [iterations, ...files] = process.argv.slice(2);
    const n = Math.max(1, parseInt(iterations, 10) || 1);
    for (const file of files) {
        await Vibrant.from(file).getPalette();
        const start = process.hrtime.bigint();
        for (let i = 0; i < n; ++i) {
            await Vibrant.from(file).getPalette();
        }
        const ms = Number(process.hrtime.bigint() - start) / 1e6 / n;
        console.log(`${file}\t${ms}`);
    }
}

main().catch((error) => {
    console.error(String(error));
    process.exit(1);
});
