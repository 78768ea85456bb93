#!/usr/bin/env node
// Makes the globe's land mask from the public-domain Natural Earth coastlines in the package world-atlas:
//
//     node make_land_mask.js world-atlas/land-50m.json > assets/world/land.txt
//
// The mask has a line for each degree of latitude, from the north, and in it a digit for each degree of longitude, from
// 180 west: how many ninths of that square are land. It is committed, so the build needs none of this.
'use strict';

const samplesPerDegree = 3;
const southernmostSea = -84; // The coastlines stop short of the pole.

// TopoJSON stores each stretch of coast as steps on a grid.
function readCoasts(file) {
    const {arcs, transform: {scale, translate}} = JSON.parse(require('fs').readFileSync(file, 'utf8'));
    return arcs.map(steps => {
        let x = 0, y = 0;
        return steps.map(([dx, dy]) => [(x += dx) * scale[0] + translate[0], (y += dy) * scale[1] + translate[1]]);
    });
}

// The latitudes at which a meridian crosses a coast.
function crossings(coasts, longitude) {
    const eastOf = point => (point[0] - longitude + 540) % 360 - 180;
    const found = [];
    for (const coast of coasts) {
        for (let i = 1; i < coast.length; ++i) {
            const from = eastOf(coast[i - 1]), to = eastOf(coast[i]);
            if ((from < 0) !== (to < 0) && Math.abs(to - from) < 180)
                found.push(coast[i - 1][1] + (coast[i][1] - coast[i - 1][1]) * from / (from - to));
        }
    }
    return found;
}

// The north pole is sea, and each coast on the way south changes that.
function landMask(coasts) {
    const mask = Array.from({length: 180}, () => Array(360).fill(0));
    for (let x = 0.5; x < 360 * samplesPerDegree; ++x) {
        const shores = crossings(coasts, x / samplesPerDegree - 180);
        for (let y = 0.5; y < 180 * samplesPerDegree; ++y) {
            const latitude = 90 - y / samplesPerDegree;
            if (latitude < southernmostSea || shores.filter(shore => shore > latitude).length % 2 === 1)
                ++mask[Math.floor(y / samplesPerDegree)][Math.floor(x / samplesPerDegree)];
        }
    }
    return mask;
}

if (process.argv.length !== 3) {
    console.error('usage: make_land_mask.js LAND.json');
    process.exit(2);
}
console.log(landMask(readCoasts(process.argv[2])).map(row => row.join('')).join('\n'));
