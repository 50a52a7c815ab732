# Checks of the program's answers and exit codes: 0 done, 1 the operation failed, 2 bad input.
# cli_expect(NAME CODE OUT ERR ARG…) runs `ostrel ARG…`; OUT and ERR are regular expressions
# for standard output and standard error ("" for no check).
function(cli_expect name code out err)
  set(checks)
  if(NOT out STREQUAL "")
    list(APPEND checks "-DOUT=${out}")
  endif()
  if(NOT err STREQUAL "")
    list(APPEND checks "-DERR=${err}")
  endif()
  add_test(NAME cli_${name} COMMAND ${CMAKE_COMMAND} -DPROGRAM=$<TARGET_FILE:ostrel> "-DARGS=${ARGN}"
           -DCODE=${code} ${checks} -P ${PROJECT_SOURCE_DIR}/cmake/ExpectRun.cmake)
endfunction()
# cli_shell(NAME CODE OUT ERR SCRIPT): the same for a shell script; $OSTREL names the program.
function(cli_shell name code out err script)
  add_test(NAME cli_${name} COMMAND ${CMAKE_COMMAND} -DPROGRAM=sh "-DARGS=-c;${script}" -DCODE=${code}
           "-DOUT=${out}" "-DERR=${err}" -P ${PROJECT_SOURCE_DIR}/cmake/ExpectRun.cmake)
  set_tests_properties(cli_${name} PROPERTIES ENVIRONMENT "OSTREL=$<TARGET_FILE:ostrel>")
endfunction()

# calc: only the strict grammar, with the column of the first fault.
foreach(refused "1e3~column 2: exponents" "2^3~column 2: unexpected" "MIN(1,2)~column 8: \",\""
        "(1+2~column 5: \"\\(\" is never closed" "abc~column 1: \"abc\" is not a function"
        "1/0~column 3: division by zero" "1/(2-2)~column 3: division by zero"
        "SQR(-4)~column 5: square root of a negative" "2(3)~column 2: operands side by side"
        "max(1|2)~column 1: \"max\" is not a function" "1)~column 2: \"\\)\" without")
  string(FIND "${refused}" "~" bar)
  string(SUBSTRING "${refused}" 0 ${bar} expression)
  math(EXPR bar "${bar} + 1")
  string(SUBSTRING "${refused}" ${bar} -1 message)
  string(MAKE_C_IDENTIFIER "${expression}" name)
  cli_expect(calc_refuses_${name} 2 "^$" "ostrel calc: ${message}" calc "${expression}")
endforeach()
cli_expect(calc_leading_minus 0 "^1\n$" "" calc "-(-1)")
cli_expect(calc_grouped 0 "^2469\n$" "" calc "1,234.5 * 2")
cli_expect(calc_json 0 "^{\"expression\":\"SQR\\(16\\)/8\",\"value\":0\\.5,\"text\":\"0\\.5\"}\n$" "" calc --json "SQR(16)/8")

# label: each count steps on from the last; what the rules cannot continue is refused.
cli_expect(label_steps 0 "^A10\nA11\nA12\n$" "" label next A9 --count 3)
cli_expect(label_odometer 0 "^BA\nBB\n$" "" label odometer AZ --count 2)
cli_expect(label_json 0 "^{\"label\":\"099\",\"direction\":\"next\",\"labels\":\\[\"100\",\"101\"\\]}\n$" ""
           label next 099 --count 2 --json)
cli_expect(label_last_letter 2 "^$" "\"Z\" is the last of its set" label next Z --count 3)
cli_expect(label_below_zero 2 "^$" "\"A0\" is the first of its set, reached after 1 label" label prev A1 --count 3)
foreach(label "101号室" "3階" "9😀")
  string(MAKE_C_IDENTIFIER "${label}" name)
  cli_expect(label_refuses_${name} 2 "^$" "does not end in a digit" label next "${label}")
endforeach()
cli_expect(label_too_long 2 "^$" "1 to 256 bytes" label next "AAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAA1")

# sort: natural without a flag, every line kept, caps refused.
cli_shell(sort_keeps_every_line 0 "^a\nb9\nb10\n$" "^$" "printf 'b10\\r\\nb9\\na' | \"$OSTREL\" sort")
cli_shell(sort_json 0 "^{\"lines\":\\[\"A2\",\"A10\"\\]}\n$" "^$" "printf 'A10\\nA2\\n' | \"$OSTREL\" sort --json")
cli_shell(sort_long_line 2 "^$" "line 2 is longer than 1 MiB"
          "(echo a && head -c 1048577 /dev/zero | tr '\\0' x) | \"$OSTREL\" sort")
cli_shell(sort_many_lines 2 "^$" "more than 1000000 lines" "yes | head -n 1000001 | \"$OSTREL\" sort")

# date: era years from 1, warnings outside an era, the written offset and fraction kept.
cli_expect(date_era_year_zero 2 "^$" "era years start at 1, got 0" date H0/1/1)
cli_expect(date_before_era 0 "^2019-04-30 00:00:00\n$" "warning: \"R1/4/30\" lies before 令和 began \\(2019-05-01\\)"
           date R1/4/30)
cli_expect(date_offset 0 "^2020-01-02 03:04:05\\.25\\+09:00\n$" "^$" date "2020-01-02T03:04:05.25+09:00")
set_tests_properties(cli_date_offset PROPERTIES ENVIRONMENT "TZ=America/New_York")
cli_expect(date_json 0 "^{\"text\":\"H31/4/30\",\"date\":\"2019-04-30T00:00:00\",\"offset\":null,\"warnings\":\\[\\]}\n$"
           "^$" date --json H31/4/30)

# polygons: self-crossing and repeated points refused, clip and opening statuses told apart.
set(square "0,0 10,0 10,10 0,10")
set(bowtie "0,0 10,10 10,0 0,10")
foreach(command area triangulate "offset;--distance;1")
  string(MAKE_C_IDENTIFIER "${command}" name)
  cli_expect(polygon_bowtie_${name} 2 "^$" "--polygon: edges 0 and 2 cross at 5,5" polygon ${command} --polygon ${bowtie})
endforeach()
cli_expect(polygon_bowtie_union 2 "^$" "edges 0 and 2 cross" polygon union --polygon ${square} --polygon "20,0 30,10 30,0 20,10")
# region caps: a wall with 1000 holes is cut, one hole more is refused (lines, not
# semicolons, separate the script's commands: a semicolon would split the argument list).
foreach(count 1000 1001)
  set(run "set --\nfor i in $(seq 1 ${count})\ndo x=$((2 * i))\nset -- \"$@\" --hole \"$x,1 $((x + 1)),1 $((x + 1)),2 $x,2\"\ndone\n\"$OSTREL\" polygon opening --quiet --polygon '0,0 2004,0 2004,3 0,3' \"$@\"")
  if(count EQUAL 1000)
    cli_shell(polygon_opening_1000_holes 0 "^1 piece, area 5012\n" "^$" "${run}")
  else()
    cli_shell(polygon_opening_1001_holes 2 "^$" "--hole: more than 1000 polygons" "${run}")
  endif()
endforeach()
# untwist: the bow tie as two triangles, the trefoil through one point as three, a keyhole's hole
# returned with its outline; the drawing; too few points refused.
cli_expect(polygon_untwist_bowtie 0 "^2 loops, area 50\nloop 1: 3 points, area 25\n  0,10 0,0 5,5\nloop 2: 3 points, area 25\n  5,5 10,0 10,10\n$" "^$"
           polygon untwist --polygon "0,0 10,10 10,0 0,10")
cli_expect(polygon_untwist_trefoil 0 "^3 loops, area 92\n" "^$"
           polygon untwist --polygon "0,0 10,0 8,6 0,0 -5,9 -9,4 0,0 -4,-9 3,-9")
cli_expect(polygon_untwist_keyhole_json 0 "^.\"loops\":..\"points\":..10\\.0,0\\.0.,.*\"area\":96\\.0,\"holes\":...4\\.0,6\\.0.," "^$"
           polygon untwist --json --polygon "0,0 4,4 4,6 6,6 6,4 4,4 0,0 10,0 10,10 0,10")
cli_expect(polygon_untwist_svg 0 "^<\\?xml.*simple loops.*</svg>\n$" "^2 loops, area 50\n" polygon untwist --polygon "0,0 10,10 10,0 0,10" --svg -)
cli_expect(polygon_untwist_too_few 2 "^$" "2 points, at least 3 needed" polygon untwist --polygon "0,0 1,1")
cli_expect(polygon_bowtie_hole 2 "^$" "--hole: edges 0 and 2 cross" polygon opening --polygon ${square} --hole "4,4 6,6 6,4 4,6")
cli_expect(polygon_repeated_point 2 "^$" "points 1 and 2 are the same \\(10,0\\)" polygon area --polygon "0,0 10,0 10,0 0,10")
cli_expect(polygon_clip_inside 0 "clip applied: no, the polygon lies inside the clip region\n$" "^$"
           polygon clip --polygon ${square} --clip "-5,-5 15,-5 15,15 -5,15")
# Polygons in JSON reports are the library's stored form of a Point2DArray ("." stands for the
# brackets, which CMake would pair up across list elements).
cli_expect(polygon_cut_json 0 "^{\"left\":.{\"points\":{\"points\":.{\"X\":5\\.0,\"Y\":0\\.0},.*\"segments\":.{\"points\":.{\"X\":5\\.0,\"Y\":0\\.0},{\"X\":5\\.0,\"Y\":10\\.0}.}.}\n$" "^$"
           polygon cut --polygon ${square} --through 5,0 --direction 0,1 --json)
cli_expect(polygon_clip_json 0 "\"applied\":false,\"status\":\"inside\"}\n$" "^$"
           polygon clip --polygon ${square} --clip "-5,-5 15,-5 15,15 -5,15" --json)
cli_expect(polygon_opening_outside 0 "openings not applied: none\nopenings outside the outline, nothing to cut: 1\n$" "^$"
           polygon opening --polygon ${square} --hole "20,20 30,20 30,30 20,30")

# Every write is checked: a full disk fails, an empty file name is refused, - is standard output.
cli_shell(write_full_stdout 1 "" "cannot write standard output" "\"$OSTREL\" polygon area --polygon '${square}' > /dev/full")
cli_shell(write_full_svg 1 "" "cannot write \"/dev/full\"" "\"$OSTREL\" polygon area --polygon '${square}' --svg /dev/full")
cli_shell(write_empty_svg 2 "^$" "the file name is empty" "\"$OSTREL\" polygon area --polygon '${square}' --svg ''")
cli_expect(write_svg_stdout 0 "^<\\?xml.*</svg>\n$" "^area 100\n" polygon area --polygon ${square} --svg -)

# arc divide: the segment bounds must be consistent.
set(arc90 arc divide --center 0,0,0 --radius 5 --sweep 90)
cli_expect(arc_max_below_three 2 "^$" "--max-segments must be a whole number from 3" ${arc90} --max-segments 1)
cli_expect(arc_min_above_max 2 "^$" "--min-segments must be at most the maximum 10" ${arc90} --max-segments 10 --min-segments 20)
cli_expect(arc_max_below_setting_min 2 "^$" "at least the setting's full-circle minimum 8" ${arc90} --max-segments 5)

# Help: unknown subcommands are named with the choices; the division settings only where curves divide.
cli_expect(unknown_command 2 "^$" "^ostrel: unknown subcommand \"bogus\"; choose one of demo, arc" bogus)
cli_expect(unknown_polygon_command 2 "^$" "^ostrel polygon: unknown subcommand \"aera\"; choose one of area" polygon aera)
cli_expect(help_divide_settings 0 "Division settings.*display:" "" arc divide --help)
add_test(NAME cli_help_no_divide_settings COMMAND ostrel polygon area --help)
set_tests_properties(cli_help_no_divide_settings PROPERTIES FAIL_REGULAR_EXPRESSION "Division settings")

# Formats in: every point syntax, JSON, GeoJSON with holes, WKT; comments, a byte order mark and
# blank lines in files; errors name the line and the point.
foreach(form "0 0 10 0 10 10 0 10" "0, 0  10, 0  10, 10  0, 10"
        "POLYGON ((0 0, 10 0, 10 10, 0 10, 0 0))"
        "{\"type\":\"Feature\",\"properties\":{},\"geometry\":{\"type\":\"Polygon\",\"coordinates\":[[[0,0],[10,0],[10,10],[0,10],[0,0]]]}}")
  string(MAKE_C_IDENTIFIER "${form}" name)
  string(SUBSTRING "${name}" 0 40 name)
  cli_expect(read_${name} 0 "^area 100\norientation counter-clockwise, winding 1\n$" "^$" polygon area --polygon "${form}")
endforeach()
set(data ${CMAKE_CURRENT_BINARY_DIR}/cli_data)
file(MAKE_DIRECTORY ${data})
cli_shell(read_file_with_comments 0 "^area 100\n" "^$"
          "printf '\\357\\273\\277# room 101\\n0,0 10,0  # south wall\\n\\n10,10\\n0,10\\n' > ${data}/room.txt && \"$OSTREL\" polygon area --polygon @${data}/room.txt")
cli_shell(read_error_line 2 "^$" "--polygon: line 3, point 3: \"1O\" is not a number"
          "printf '# outline\\n0,0 10,0\\n10,10 1O,0\\n' > ${data}/bad.txt && \"$OSTREL\" polygon area --polygon @${data}/bad.txt")
set(holed "{\"type\":\"MultiPolygon\",\"coordinates\":[[[[0,0],[10,0],[10,10],[0,10],[0,0]],[[4,4],[4,6],[6,6],[6,4],[4,4]]],[[[20,0],[30,0],[30,10],[20,0]]]]}")
cli_expect(read_geojson_holes 0 "^polygon 0 \\(polygon 0\\):\narea 96\norientation counter-clockwise, winding 1\nholes 1, outline area 100\npolygon 1 \\(polygon 1\\):\narea 50\n"
           "^$" polygon area --polygon "${holed}")
cli_expect(read_hole_outside 2 "^$" "hole 0 is not inside the outline" polygon area
           --polygon "POLYGON ((0 0, 10 0, 10 10, 0 10, 0 0), (20 20, 22 20, 22 22, 20 20))")
cli_expect(triangulate_holes 0 "^triangles 8, area 96 \\(polygon 96\\)\nholes joined: 10 points " "^$"
           polygon triangulate --polygon "POLYGON ((0 0, 10 0, 10 10, 0 10, 0 0), (4 4, 4 6, 6 6, 6 4, 4 4))")
cli_expect(contains_holes 0 "^5,5 OutSide, even-odd outside\n4,5 OnLine\\|OutSide, even-odd outside\n2,2 InSide, even-odd inside\n$" "^$"
           polygon contains --polygon "POLYGON ((0 0, 10 0, 10 10, 0 10, 0 0), (4 4, 4 6, 6 6, 6 4, 4 4))" --point 5,5 --point 4,5 --point 2,2)

# Batches: one polygon a line, several inputs, points from a file; JSON is then one object a line.
cli_shell(batch_lines 0 "^{\"points\":3,\"area\":50\\.0,[^\n]*}\n{\"points\":4,\"area\":25\\.0,[^\n]*}\n$" "^$"
          "printf '0,0 10,0 10,10\\n# next\\n\\n0 0 5 0 5 5 0 5\\n' | \"$OSTREL\" polygon area --polygon @- --lines --json")
cli_expect(batch_inputs 0 "^polygon 0 \\(input 0, line 1\\):\ntriangles 1, area 50 .*polygon 1 \\(input 1, line 1\\):\ntriangles 2, area 100 " "^$"
           polygon triangulate --polygon "0,0 10,0 10,10" --polygon ${square})
cli_shell(batch_points_file 0 "^5,5 InSide, even-odd inside\n20,5 OutSide, even-odd outside\n$" "^$"
          "printf '5,5\\n20,5\\n' > ${data}/points.txt && \"$OSTREL\" polygon contains --polygon '${square}' --point @${data}/points.txt")
cli_expect(batch_offset_lines_svg 2 "^$" "--svg: draws one polygon, 2 given"
           polygon offset --polygon "0,0 1,0 1,1" --polygon "0,0 2,0 2,2" --distance 1 --svg x.svg)

# Formats out: GeoJSON and WKT read back as written.
cli_shell(write_geojson_read_back 0 "^area 96\norientation counter-clockwise, winding 1\nholes 1, outline area 100\n$" "^$"
          "\"$OSTREL\" polygon opening --polygon '${square}' --hole '4,4 6,4 6,6 4,6' --format geojson > ${data}/net.json && \"$OSTREL\" polygon area --polygon @${data}/net.json")
cli_shell(write_wkt_read_back 0 "^{\"points\":4,\"area\":50\\.0,[^\n]*}\n{\"points\":4,\"area\":50\\.0,[^\n]*}\n$" "^$"
          "\"$OSTREL\" polygon cut --polygon '${square}' --through 5,0 --direction 0,1 --format wkt | \"$OSTREL\" polygon area --polygon @- --json")
cli_expect(write_wkt_open 0 "^LINESTRING \\(0 -1, 11 -1, 11 10\\)\n$" "^$" polygon offset --polygon "0,0 10,0 10,10" --open --distance 1 --format wkt)
cli_expect(write_geojson_union 0 "^{\"type\":\"FeatureCollection\",\"features\":.{\"type\":\"Feature\",\"properties\":{\"area\":175\\.0},\"geometry\":{\"type\":\"Polygon\",\"coordinates\":...10\\.0,5\\.0.," "^$"
           polygon union --polygon ${square} --polygon "5,5 15,5 15,15 5,15" --format geojson)
cli_expect(write_contains_geometry 2 "^$" "contains prints no geometry" polygon contains --polygon ${square} --point 1,1 --format wkt)
cli_shell(write_dxf 0 "" "^$" "\"$OSTREL\" polygon clip --polygon '${square}' --clip '8,2 12,2 12,8 8,8' --dxf - 2>/dev/null | grep -c VERTEX | grep -x 12")

# The README's examples run as written from the top of a clone.
add_test(NAME cli_readme_examples COMMAND sh ${PROJECT_SOURCE_DIR}/cmake/RunReadmeExamples.sh
         ${PROJECT_SOURCE_DIR}/README.md $<TARGET_FILE_DIR:ostrel> ${CMAKE_CURRENT_BINARY_DIR}/readme_examples)
set_tests_properties(cli_readme_examples PROPERTIES PASS_REGULAR_EXPRESSION "[0-9]+ README examples ran")

# The JSON form given on the command line to options that repeat is one polygon, not a list.
cli_shell(json_repeated_options 0 "^1 piece, area 96\n" "^$"
          "\"$OSTREL\" polygon opening --polygon '[[0,0],[10,0],[10,10],[0,10]]' --hole '[[4,4],[6,4],[6,6],[4,6]]'")
cli_shell(json_union_inputs 0 "^1 outline, area 175\n" "^$"
          "\"$OSTREL\" polygon union --polygon '[[0,0],[10,0],[10,10],[0,10]]' --polygon '[[5,5],[15,5],[15,15],[5,15]]'")
cli_shell(demo_empty_svg 2 "^$" "the file name is empty" "\"$OSTREL\" demo --svg ''")
cli_expect(read_geojson_error_place 2 "^$" "--polygon: polygon 1, hole 0: point 1: a GeoJSON position must be"
           polygon area --polygon "{\"type\":\"MultiPolygon\",\"coordinates\":[[[[0,0],[10,0],[10,10]]],[[[0,0],[1,0],[1,1]],[[0.1,0.1],[0.2,\"x\"]]]]}")
