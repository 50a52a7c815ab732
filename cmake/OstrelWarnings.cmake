# Compile settings for the project's own targets only (never for third-party code).
# -ffp-contract=off keeps results bit for bit reproducible: a fused multiply-add
# changes the rounding of a product-sum and with it tolerance decisions.
function(ostrel_target_settings target)
  target_compile_options(${target} PRIVATE -Wall -Wextra -Wpedantic -Werror -ffp-contract=off)
endfunction()
