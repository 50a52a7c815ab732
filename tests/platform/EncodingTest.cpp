#include "ostrel/platform/Encoding.h"

#include "ostrel/platform/Exceptions.h"

#include <gtest/gtest.h>

#include <atomic>
#include <cstdint>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

namespace {

using System::Text::Encoding;

std::string Show(std::u16string_view text) {
    return testing::PrintToString(std::u16string(text));
}

TEST(EncodingTest, ByteCountsOfCodePage932) {
    const Encoding cp932 = Encoding::GetEncoding(932);
    EXPECT_EQ(cp932.CodePage(), 932);
    struct Case {
        std::u16string_view text;
        int bytes;
    };
    const Case cases[] = {
        {u"", 0},
        {u"ABC 123", 7},
        {u"ｱｲｳｶﾞﾟｰ", 7},       // half-width katakana and marks: one byte each
        {u"漢字かなカナ", 12}, // two bytes each
        {u"ｱｲｳ漢字ABC", 10},
        {u"ＡＢＣ１２３", 12},
        {u"①Ⅰ㈱", 6},         // NEC special characters
        {u"\u00A5\u203E", 2}, // yen sign and overline map to 0x5C and 0x7E
        {u"한", 1},           // no Hangul in the code page: "?"
        {u"€", 1},
        {u"😀", 1}, // a surrogate pair is one character
        {u"a\xD800"
         "b",
         3}, // a lone surrogate is one "?"
        {u"\xDC00", 1},
        {u"\xD83D", 1},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(cp932.GetByteCount(c.text), c.bytes) << Show(c.text);
        EXPECT_EQ(cp932.GetBytes(c.text).size(), static_cast<std::size_t>(c.bytes)) << Show(c.text);
    }
}

TEST(EncodingTest, BytesAndTextOfCodePage932) {
    const Encoding cp932 = Encoding::GetEncoding(932);
    EXPECT_EQ(cp932.GetBytes(u"Aｱ漢"), (std::vector<std::uint8_t>{0x41, 0xB1, 0x8A, 0xBF}));
    EXPECT_EQ(cp932.GetBytes(u"한a😀"), (std::vector<std::uint8_t>{0x3F, 0x61, 0x3F}));
    EXPECT_EQ(cp932.GetBytes(u"\\~"), (std::vector<std::uint8_t>{0x5C, 0x7E}));

    struct Case {
        std::vector<std::uint8_t> bytes;
        std::u16string_view text;
    };
    const Case cases[] = {
        {{}, u""},
        {{0x41, 0xB1, 0x8A, 0xBF}, u"Aｱ漢"},
        {{0x82, 0xA0, 0x83, 0x41, 0x87, 0x40}, u"あア①"},
        {{0x80}, u"・"}, // undefined single byte
        {{0x41, 0xA0, 0x42}, u"A・B"},
        {{0x81, 0x20}, u"・ "},    // a lead byte does not swallow an invalid trail byte
        {{0x82}, u"・"},           // a lead byte at the end
        {{0x85, 0x40}, u"・"},     // an unassigned pair: one replacement
        {{0xF0, 0x40}, u"\uE000"}, // user-defined area to private use
    };
    for (const auto& c : cases) {
        EXPECT_EQ(cp932.GetString(c.bytes), c.text) << Show(c.text);
    }
    const std::u16string mixed = u"配管 ﾊﾟｲﾌﾟ 25A ①〜③ ¥100";
    const std::u16string back = cp932.GetString(cp932.GetBytes(mixed));
    EXPECT_EQ(back,
              u"配管 ﾊﾟｲﾌﾟ 25A ①～③ \\100"); // the look-alikes come back as the code page's own characters
}

TEST(EncodingTest, LongTextAndThreads) {
    const Encoding cp932 = Encoding::GetEncoding(932);
    std::u16string text;
    for (int i = 0; i < 5000; ++i) {
        text.append(u"漢ｱa한");
    }
    EXPECT_EQ(cp932.GetByteCount(text), 5000 * 5);
    std::atomic<int> wrong{0};
    std::vector<std::thread> threads;
    threads.reserve(4);
    for (int t = 0; t < 4; ++t) {
        threads.emplace_back([&] {
            for (int i = 0; i < 200; ++i) {
                if (cp932.GetByteCount(u"ｱｲｳ漢字ABC") != 10 ||
                    cp932.GetString(cp932.GetBytes(u"漢字")) != u"漢字") {
                    ++wrong;
                }
            }
        });
    }
    for (auto& thread : threads) {
        thread.join();
    }
    EXPECT_EQ(wrong.load(), 0);
}

TEST(EncodingTest, OnlyCodePage932IsAvailable) {
    for (const int codepage : {0, 1252, 65001, -932}) {
        try {
            (void)Encoding::GetEncoding(codepage);
            ADD_FAILURE() << codepage;
        } catch (const System::ArgumentException& e) {
            EXPECT_EQ(e.ParamName(), "codepage");
        }
    }
}

} // namespace
