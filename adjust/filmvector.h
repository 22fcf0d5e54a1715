#pragma once

// FILM_VECTOR_CLONES marks a row kernel that the compiler vectorises much
// better with byte shuffles and 32-bit products (SSE4.1) or wider registers
// (AVX2) than with the SSE2 every x86-64 processor has. Such a kernel is
// compiled once per instruction set and the loader picks the build for the
// processor at hand; the plain build is the fallback and gives the same bytes
// (the same operations in the same order, only more of them at once). With
// other toolchains (Clang cannot clone templates, other targets cannot pick
// at load time) the marker is empty and the plain build runs everywhere.
#if defined(__GNUC__) && !defined(__clang__) && defined(__x86_64__) && defined(__ELF__)
#define FILM_VECTOR_CLONES __attribute__((target_clones("default", "sse4.1", "avx2")))
#define FILM_HAS_VECTOR_CLONES 1
#else
#define FILM_VECTOR_CLONES
#endif

// The instruction set whose clones run on this processor, for reports.
inline const char *filmVectorClone()
{
#ifdef FILM_HAS_VECTOR_CLONES
    __builtin_cpu_init();
    if (__builtin_cpu_supports("avx2"))
        return "avx2";
    if (__builtin_cpu_supports("sse4.1"))
        return "sse4.1";
#endif
    return "plain";
}
