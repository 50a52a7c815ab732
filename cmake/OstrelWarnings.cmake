# Compile settings for the project's own targets only (never for third-party code).
# -ffp-contract=off keeps results bit for bit reproducible: a fused multiply-add
# changes the rounding of a product-sum and with it tolerance decisions.
function(ostrel_target_settings target)
  target_compile_options(${target} PRIVATE -Wall -Wextra -Wpedantic -Werror -ffp-contract=off)
endfunction()

# The library itself also turns off GCC's SLP vectoriser: GCC 12 drops the
# rounding of double -> float -> double conversions that feed a multiply (e.g.
# {double(float(a)) * x, double(float(b)) * x} comes out unrounded at -O2), which
# breaks the single-precision arithmetic. Tests, benchmarks and programs build
# like any consumer of the headers.
function(ostrel_library_settings target)
  ostrel_target_settings(${target})
  target_compile_options(${target} PRIVATE $<$<CXX_COMPILER_ID:GNU>:-fno-tree-slp-vectorize>)
endfunction()
