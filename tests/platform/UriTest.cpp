#include "ostrel/platform/Uri.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>

namespace {

using System::Uri;

struct UriCase {
    std::u16string_view Text;
    bool Absolute;
    bool File;
    std::u16string_view LocalPath;
};

TEST(UriTest, ReadsAbsoluteUrisAndFilePaths) {
    const UriCase cases[] = {
        {u"http://example.com/a?b#c", true, false, u"http://example.com/a?b#c"},
        {u"HTTPS://user@example.com:8080/", true, false, u"HTTPS://user@example.com:8080/"},
        {u"mailto:a@example.com", true, false, u"mailto:a@example.com"},
        {u"urn:isbn:0451450523", true, false, u"urn:isbn:0451450523"},
        {u"http://[::1]:80/", true, false, u"http://[::1]:80/"},
        {u"C:\\a\\b.txt", true, true, u"C:\\a\\b.txt"},
        {u"  d:/a b/c.txt ", true, true, u"d:/a b/c.txt"},
        {u"\\\\server\\share\\x.txt", true, true, u"\\\\server\\share\\x.txt"},
        {u"/tmp/x.txt", true, true, u"/tmp/x.txt"},
        {u"file:///C:/a%20b/c.txt", true, true, u"C:\\a b\\c.txt"},
        {u"file://server/share/x.txt", true, true, u"\\\\server\\share\\x.txt"},
        {u"file:///tmp/%E3%81%82.txt", true, true, u"/tmp/\u3042.txt"},
        {u"file://localhost/tmp/x", true, true, u"/tmp/x"},
        {u"", false, false, u""},
        {u"b.txt", false, false, u""},
        {u"a\\b.txt", false, false, u""},
        {u"C:b.txt", false, false, u""},
        {u"C:", false, false, u""},
        {u"\\x.txt", false, false, u""},
        {u"//server/share", false, false, u""},
        {u"http://", false, false, u""},
        {u"http:example.com", false, false, u""},
        {u"http://example.com:99999/", false, false, u""},
        {u"http://exa mple.com/", false, false, u""},
        {u"http://example.com/\n", true, false, u"http://example.com/"},
        {u"http://exa\tmple.com/", false, false, u""},
        {u"1http://example.com", false, false, u""},
        {u"file://", false, false, u""},
    };
    for (const UriCase& c : cases) {
        SCOPED_TRACE(testing::PrintToString(std::u16string(c.Text)));
        Uri uri;
        ASSERT_EQ(Uri::TryCreate(c.Text, uri), c.Absolute);
        if (c.Absolute) {
            EXPECT_EQ(uri.IsFile(), c.File);
            EXPECT_EQ(uri.LocalPath(), c.LocalPath);
        }
    }
}

TEST(UriTest, AFailedReadLeavesTheResultAlone) {
    Uri uri;
    ASSERT_TRUE(Uri::TryCreate(u"C:\\x", uri));
    EXPECT_FALSE(Uri::TryCreate(u"nope", uri));
    EXPECT_EQ(uri.LocalPath(), u"C:\\x");
    EXPECT_EQ(uri.Scheme(), u"file");
}

} // namespace
