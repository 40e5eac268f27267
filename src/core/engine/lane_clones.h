#pragma once

// Marks a function whose loops run several rows side by side: it is built for processors with
// AVX-512, with AVX2 and for every other x86-64, and the program picks one at start. The
// arithmetic is the same in all three (no fused multiply-add: the build turns contraction off),
// so the results are too. Sanitizer builds keep the one plain version: the choice is made before
// the sanitizer's runtime has started, and ThreadSanitizer's builds crash there.
#if defined(__x86_64__) && defined(__GNUC__) && !defined(__SANITIZE_ADDRESS__) &&                  \
    !defined(__SANITIZE_THREAD__)
#define ZALEN_LANE_CLONES [[gnu::target_clones("avx512f", "avx2", "default")]]
#else
#define ZALEN_LANE_CLONES
#endif
