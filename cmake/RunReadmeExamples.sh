#!/bin/sh
# Run by ctest: runs every line of the README's `ostrel` examples, as written, in a scratch copy
# of a clone's top folder (the examples/ files), with the built program first on PATH. Each
# must exit 0.
readme=$1
bin=$2
work=$3
rm -rf "$work" && mkdir -p "$work" && cp -r "$(dirname "$readme")/examples" "$work/" || exit 1
cd "$work" || exit 1
PATH="$bin:$PATH"
# Keys made by the protect examples stay in the scratch folder, not in the user's own.
XDG_CONFIG_HOME="$work/config"
OSTREL_MACHINE_KEY_DIR="$work/machine"
export PATH XDG_CONFIG_HOME OSTREL_MACHINE_KEY_DIR
awk '/^## The `ostrel` program/ { inside = 1 } inside && /^```$/ { if (++fences == 2) exit; next }
     inside && fences == 1' "$readme" > examples.sh
count=0
while IFS= read -r line; do
    count=$((count + 1))
    if ! sh -c "$line" < /dev/null > out.txt 2> err.txt; then
        echo "README example failed: $line"
        cat err.txt
        exit 1
    fi
done < examples.sh
if [ "$count" -lt 15 ]; then
    echo "only $count README examples found"
    exit 1
fi
echo "$count README examples ran"
