/*
 * Feeds written addresses to parseHostAddress() and compares the text of the address that comes
 * back. One table holds texts that must be accepted, the other those that must be refused; a
 * refused text has an empty expected address, which stands for a null QHostAddress.
 */
#include "link/ui/AddressPresets.h"

#include <gtest/gtest.h>

namespace {

struct WrittenAddress
{
    const char* text;
    const char* address; ///< Empty for a text that is no address.
};

// GoogleTest finds this function by the type of its argument and names the failing case with it;
// otherwise it would print the bytes of the two pointers.
void PrintTo(const WrittenAddress& written, std::ostream* out)
{
    *out << '"' << written.text << '"';
}

class AddressParsing : public testing::TestWithParam<WrittenAddress>
{
};

TEST_P(AddressParsing, TakesOnlyFourDecimalNumbersOrAnIPv6Address)
{
    const QHostAddress address = parseHostAddress(QString::fromUtf8(GetParam().text));
    EXPECT_EQ(address.toString(), GetParam().address);
    EXPECT_EQ(address.isNull(), QString(GetParam().address).isEmpty());
}

INSTANTIATE_TEST_SUITE_P(
    Accepted, AddressParsing,
    testing::Values(WrittenAddress{"192.168.4.1", "192.168.4.1"}, WrittenAddress{"0.0.0.0", "0.0.0.0"},
                    WrittenAddress{"255.255.255.255", "255.255.255.255"},
                    WrittenAddress{" 10.0.0.7 ", "10.0.0.7"},
                    WrittenAddress{"192.168.001.010", "192.168.1.10"}, // decimal, never octal
                    WrittenAddress{"::1", "::1"}, WrittenAddress{"fd00::2", "fd00::2"},
                    WrittenAddress{"fe80::1%eth0", "fe80::1%eth0"},
                    WrittenAddress{"::ffff:192.168.4.1", "::ffff:192.168.4.1"}));

INSTANTIATE_TEST_SUITE_P(
    Refused, AddressParsing,
    testing::Values(WrittenAddress{"", ""}, WrittenAddress{"   ", ""}, WrittenAddress{"127.0.76", ""},
                    WrittenAddress{"127.1", ""}, WrittenAddress{"2130706433", ""},
                    WrittenAddress{"0x7f.0.0.1", ""}, WrittenAddress{"1.2.3.256", ""},
                    WrittenAddress{"1.2.3.4.", ""}, WrittenAddress{".1.2.3.4", ""},
                    WrittenAddress{"1..3.4", ""}, WrittenAddress{"1.2.3.0004", ""},
                    WrittenAddress{"+1.2.3.4", ""}, WrittenAddress{"1.2.3.-4", ""},
                    WrittenAddress{"1. 2.3.4", ""}, WrittenAddress{"１.2.3.4", ""}, // a full-width digit
                    WrittenAddress{"1.2.3.4%eth0", ""}, WrittenAddress{"1.2.3.4:22539", ""},
                    WrittenAddress{"instrument.local", ""}, WrittenAddress{"fe80::1::2", ""},
                    WrittenAddress{"::ffff:127.0.76", ""}, WrittenAddress{"[::1]", ""}));

} // namespace
