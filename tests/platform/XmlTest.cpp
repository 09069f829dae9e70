/*
 * Checks that the parser decodes what it accepts, and answers anything else with a false result
 * and an error text.
 */
#include "platform/Xml.h"

#include <gtest/gtest.h>

namespace marrowick {
namespace {

// Long enough that a parser recursing once per open tag, without a limit on depth, could exhaust
// the stack.
std::string Repeated(std::string_view piece) {
    std::string text;
    for (int i = 0; i < 100'000; ++i) text += piece;
    return text;
}

TEST(Xml, ReadsAttributesTextAndChildren) {
    const auto root = XmlElement::Parse("<?xml version='1.0'?><a k='1 &gt; 0'><b>x &amp; <![CDATA[<y>]]></b></a>");
    ASSERT_TRUE(root);
    EXPECT_EQ(*root->Attribute("k"), "1 > 0");
    // The decoded entity and the CDATA section join into one text, and the markup inside the
    // latter stays literal.
    EXPECT_EQ(root->Child("b")->text, "x & <y>");
}

TEST(Xml, RefusesWhatIsNotOneWellFormedShallowElement) {
    for (const std::string& text : {std::string(), std::string("words"), std::string("<a><b></a>"), std::string("<a"),
                                    std::string("<a/><b/>"), Repeated("<a>"), Repeated("<a k='/>'>"),
                                    Repeated("<a><!-- </a> -->"), Repeated("<a><!x </a>"), Repeated("<a><!x <!-- >")}) {
        std::string error;
        EXPECT_FALSE(XmlElement::Parse(text, &error)) << text.substr(0, 20);
        EXPECT_NE(error, "");
    }
}

}  // namespace
}  // namespace marrowick
