#pragma once
// What the processor, and the system that saves its registers, let vector
// loops use. Asked once, at the first question: the compiler's own check
// asks every feature it knows at start-up, and each question stops a
// virtual machine.

struct CpuFeatures {
    bool avx2 = false;
    // AVX-512 F and BW with the byte permutes (VBMI).
    bool avx512Vbmi = false;
};

const CpuFeatures& Cpu();
