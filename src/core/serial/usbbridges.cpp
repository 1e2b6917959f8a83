#include "core/serial/usbbridges.h"

#include "core/serial/serialports.h"
#include "core/usertext.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QMap>
#include <QPair>
#include <QRegularExpression>
#include <QSet>

#include <algorithm>

namespace {

struct Chip {
    int vendor;
    int product;
    const char *name;
};

// The bridge chips of the adapters people use with a Quorvel, whose serial
// interface is vendor specific (a kernel driver of its own makes the tty).
constexpr Chip kChips[] = {
    {0x0403, 0x6001, "FT232R"},  {0x0403, 0x6010, "FT2232"},  {0x0403, 0x6011, "FT4232"},
    {0x0403, 0x6014, "FT232H"},  {0x0403, 0x6015, "FT-X"},    {0x1a86, 0x7523, "CH340"},
    {0x1a86, 0x7522, "CH340K"},  {0x1a86, 0x5523, "CH341"},   {0x067b, 0x2303, "PL2303"},
    {0x067b, 0x23a3, "PL2303GC"}, {0x067b, 0x23c3, "PL2303GT"}, {0x067b, 0x23d3, "PL2303GL"},
    {0x10c4, 0xea60, "CP210x"},  {0x10c4, 0xea70, "CP2105"},  {0x10c4, 0xea71, "CP2108"},
};

// The result points into the static table, so it stays valid and is not to be freed; null means
// that the ids are not listed.
const Chip *ChipOf(int vendor, int product)
{
    for (const Chip &chip : kChips) {
        if (chip.vendor == vendor && chip.product == product)
            return &chip;
    }
    return nullptr;
}

QString Attribute(const QString &dir, const char *name)
{
    QFile file(dir + QLatin1Char('/') + QLatin1String(name));
    if (!file.open(QIODevice::ReadOnly))
        return {};
    // A descriptor string is at most 126 characters; anything past that is
    // not a name.
    return QString::fromUtf8(file.read(512)).trimmed();
}

// Reads the text as hex without a prefix: "0403" gives 1027, "ff" gives 255. A missing, empty or
// malformed attribute gives -1, which no real id or class can equal.
int HexAttribute(const QString &dir, const char *name)
{
    bool ok = false;
    const int value = Attribute(dir, name).toInt(&ok, 16);
    return ok ? value : -1;
}

// A tty made from the interface: ttyUSB<n> (usb-serial) or tty/ttyACM<n>
// (cdc-acm) below it.
bool HasTty(const QString &interfaceDir)
{
    const QDir dir(interfaceDir);
    for (const QString &entry : dir.entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        if (entry.startsWith(QLatin1String("tty")))
            return true;
    }
    return false;
}

// One rule of a rules file: its text (lines that end in a backslash joined)
// and its keys, each with its operator and value.
struct RuleKey {
    QString key;   // "ENV{PRODUCT}", "RUN", "GOTO"
    QString op;    // "==", "!=", "=", "+=", "-=", ":="
    QString value;
};
struct Rule {
    QString text;
    QList<RuleKey> keys;

    bool Assigns(const RuleKey &k) const { return k.op != QLatin1String("==") && k.op != QLatin1String("!="); }
    // A rule that matches every device: no key to compare.
    bool Always() const
    {
        return std::none_of(keys.begin(), keys.end(), [this](const RuleKey &k) { return !Assigns(k); });
    }
    QString Value(QLatin1String key) const
    {
        for (const RuleKey &k : keys) {
            if (k.key == key && Assigns(k))
                return k.value;
        }
        return {};
    }
};

QList<Rule> ParseRules(const QByteArray &text)
{
    static const QRegularExpression keyPattern(
        QStringLiteral(R"re(([A-Za-z_]+(?:\{[^}]*\})?)\s*(==|!=|\+=|-=|:=|=)\s*"((?:[^"\\]|\\.)*)")re"));
    QList<Rule> rules;
    QString pending;
    const QList<QByteArray> lines = text.split('\n');
    // Rules files are small; a huge one is not worth reading through.
    for (qsizetype i = 0; i < lines.size() && i < 20000; ++i) {
        QString line = QString::fromUtf8(lines.at(i).left(4096)).trimmed();
        if (pending.isEmpty() && line.startsWith(QLatin1Char('#')))
            continue;
        if (line.endsWith(QLatin1Char('\\'))) {
            line.chop(1);
            pending += line + QLatin1Char(' ');
            continue;
        }
        line = pending + line;
        pending.clear();
        if (line.isEmpty())
            continue;
        Rule rule;
        rule.text = line;
        for (const QRegularExpressionMatch &m : keyPattern.globalMatch(line))
            rule.keys << RuleKey {m.captured(1), m.captured(2), m.captured(3)};
        rules << rule;
    }
    return rules;
}

// The ids as a rule may name them: each as four hex digits ("1a86",
// "7523", in any key), or the two in udev's PRODUCT form ("403/6001", as the
// kernel writes it, without leading zeros).
class CIdPatterns
{
public:
    CIdPatterns(int vendor, int product)
        : m_vendor(Token(PortListing::UsbHex(vendor)))
        , m_product(Token(PortListing::UsbHex(product)))
        , m_productForm(QStringLiteral("(^|[^0-9a-f])0*%1/0*%2([^0-9a-f]|$)")
                            .arg(QString::number(vendor, 16), QString::number(product, 16)),
                        QRegularExpression::CaseInsensitiveOption)
    {
    }

    bool NamedIn(const Rule &rule) const
    {
        return (rule.text.contains(m_vendor) && rule.text.contains(m_product)) || rule.text.contains(m_productForm);
    }

private:
    static QRegularExpression Token(const QString &hex)
    {
        return QRegularExpression(QStringLiteral("(^|[^0-9a-f])%1([^0-9a-f]|$)").arg(hex),
                                  QRegularExpression::CaseInsensitiveOption);
    }

    QRegularExpression m_vendor;
    QRegularExpression m_product;
    QRegularExpression m_productForm;
};

// What may be done to a device by the rules that name its ids: what each
// such rule sets, and where one jumps, what the rules from that label on
// set, to the end of the file (a jump that depends on a match may be taken
// or not; one that does not is always taken). Each rule is looked at once.
class CRulesWalk
{
public:
    explicit CRulesWalk(const QList<Rule> &rules)
        : m_rules(rules)
    {
        for (qsizetype i = 0; i < rules.size(); ++i) {
            const QString label = rules.at(i).Value(QLatin1String("LABEL"));
            if (!label.isEmpty() && !m_labels.contains(label))
                m_labels.insert(label, i);
        }
    }

    // The rule at `at` matched.
    void From(qsizetype at)
    {
        Take(m_rules.at(at));
        while (!m_paths.isEmpty()) {
            for (qsizetype i = m_paths.takeLast(); i < m_rules.size() && !m_seen.contains(i); ++i) {
                m_seen.insert(i);
                const Rule &rule = m_rules.at(i);
                Take(rule);
                if (!rule.Value(QLatin1String("GOTO")).isEmpty() && rule.Always())
                    break;
            }
        }
    }

    // What was set on the way, in the order found.
    const QList<RuleKey> &Done() const { return m_done; }

private:
    void Take(const Rule &rule)
    {
        for (const RuleKey &k : rule.keys) {
            if (rule.Assigns(k))
                m_done << k;
        }
        const QString label = rule.Value(QLatin1String("GOTO"));
        if (!label.isEmpty() && m_labels.contains(label))
            m_paths << m_labels.value(label);
    }

    const QList<Rule> &m_rules;
    QHash<QString, qsizetype> m_labels;
    QSet<qsizetype> m_seen;
    QList<qsizetype> m_paths;
    QList<RuleKey> m_done;
};

// Keys that only say who may use a device and what it is called.
bool SetsAccess(const QString &key)
{
    static const QStringList access {QStringLiteral("MODE"), QStringLiteral("GROUP"), QStringLiteral("OWNER"),
                                     QStringLiteral("TAG"), QStringLiteral("SYMLINK")};
    return access.contains(key) || key.startsWith(QLatin1String("ENV{ID_MM_"));
}

// Keys that start a program or a service.
bool Starts(const QString &key)
{
    return key == QLatin1String("RUN") || key.startsWith(QLatin1String("RUN{"))
           || key == QLatin1String("ENV{SYSTEMD_WANTS}") || key == QLatin1String("ENV{SYSTEMD_USER_WANTS}");
}

// Each rules file (of a name not hidden by an earlier folder's) that names
// both ids, with what it does to such a device, in the order udev reads
// them (by file name, whatever the folder); never this package's own.
QList<RulesUse> RulesNaming(int vendor, int product, const QStringList &folders)
{
    QMap<QString, QString> files; // by name, the path of the one udev reads
    for (const QString &folder : folders) {
        const QDir dir(folder);
        for (const QString &name : dir.entryList({QStringLiteral("*.rules")}, QDir::Files)) {
            if (!files.contains(name) && !name.contains(QLatin1String("pelagor")))
                files.insert(name, dir.filePath(name));
        }
    }
    QList<RulesUse> found;
    for (const QString &path : std::as_const(files)) {
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly))
            continue;
        if (std::optional<RulesUse> use = UsbBridges::ReadRules(file.read(4 << 20), vendor, product)) {
            use->file = path;
            found << *use;
        }
    }
    return found;
}

} // namespace

QString PortlessBridge::Description() const
{
    QStringList what;
    what << PortListing::UsbHex(vendorId) + QLatin1Char(':') + PortListing::UsbHex(productId);
    if (!product.isEmpty())
        what << product;
    if (!manufacturer.isEmpty())
        what << manufacturer;
    const QString name = chip.isEmpty() ? UserText::UnnamedAdapter() : chip;
    QString device = usb.section(QLatin1Char(':'), 0, 0);
    return UserText::PortlessBridge(name, what, device);
}

const RulesUse *PortlessBridge::Taker() const
{
    return UsbBridges::Taker(rules);
}

QString PortlessBridge::Reason() const
{
    return UserText::PortlessReason(driver, rules);
}

namespace UsbBridges {

QStringList RulesFolders()
{
    return {QStringLiteral("/etc/udev/rules.d"), QStringLiteral("/run/udev/rules.d"),
            QStringLiteral("/usr/local/lib/udev/rules.d"), QStringLiteral("/usr/lib/udev/rules.d"),
            QStringLiteral("/lib/udev/rules.d")};
}

const RulesUse *Taker(const QList<RulesUse> &rules)
{
    const auto taker = std::find_if(rules.begin(), rules.end(),
                                    [](const RulesUse &use) { return use.kind == RulesUse::Kind::Starts; });
    return taker == rules.end() ? nullptr : &*taker;
}

std::optional<RulesUse> ReadRules(const QByteArray &text, int vendor, int product)
{
    // Most files never name the vendor, in either form: those are not worth
    // parsing.
    if (!text.toLower().contains(QByteArray::number(vendor, 16)))
        return std::nullopt;
    const QList<Rule> rules = ParseRules(text);
    const CIdPatterns ids(vendor, product);
    CRulesWalk walk(rules);
    bool named = false;
    for (qsizetype i = 0; i < rules.size(); ++i) {
        if (ids.NamedIn(rules.at(i))) {
            named = true;
            walk.From(i);
        }
    }
    if (!named)
        return std::nullopt;
    RulesUse use;
    use.kind = RulesUse::Kind::Access;
    for (const RuleKey &k : walk.Done()) {
        if (Starts(k.key)) {
            if (use.kind != RulesUse::Kind::Starts)
                use.what.clear();
            use.kind = RulesUse::Kind::Starts;
            if (!use.what.contains(k.value))
                use.what << k.value;
        } else if (use.kind != RulesUse::Kind::Starts && k.key != QLatin1String("GOTO")
                   && k.key != QLatin1String("LABEL")) {
            if (!SetsAccess(k.key))
                use.kind = RulesUse::Kind::Other;
            if (!use.what.contains(k.key))
                use.what << k.key;
        }
    }
    return use;
}

QList<PortlessBridge> ScanPortless(const QStringList &rules)
{
    QList<PortlessBridge> found;
    // The rules files are read once for each pair of ids: the interfaces
    // of one device (the four of an FT4232H) share what they say of it.
    QHash<QPair<int, int>, QList<RulesUse>> rulesOf;
    const QDir devices(QStringLiteral("/sys/bus/usb/devices"));
    // Interfaces are named <device>:<configuration>.<interface>.
    for (const QString &name : devices.entryList(QDir::Dirs | QDir::NoDotAndDotDot | QDir::System, QDir::Name)) {
        if (!name.contains(QLatin1Char(':')))
            continue;
        const QString interfaceDir = devices.filePath(name);
        const QString deviceDir = devices.filePath(name.section(QLatin1Char(':'), 0, 0));
        const int vendor = HexAttribute(deviceDir, "idVendor");
        const int product = HexAttribute(deviceDir, "idProduct");
        if (vendor < 0 || product < 0)
            continue;
        const int klass = HexAttribute(interfaceDir, "bInterfaceClass");
        const int subClass = HexAttribute(interfaceDir, "bInterfaceSubClass");
        const int protocol = HexAttribute(interfaceDir, "bInterfaceProtocol");
        const Chip *chip = ChipOf(vendor, product);
        // A known chip's vendor-specific interface, or CDC ACM's control
        // interface (the one its tty comes from). RNDIS, a phone sharing its
        // mobile data, marks its control interface as of the same class with
        // the vendor-specific protocol, which no CDC ACM port uses: it is a
        // network card, not an adapter without its port.
        const bool acm = klass == 0x02 && subClass == 0x02 && protocol != 0xff;
        const bool bridge = (chip && klass == 0xff) || acm;
        if (!bridge || HasTty(interfaceDir))
            continue;
        PortlessBridge port;
        port.usb = name;
        port.vendorId = vendor;
        port.productId = product;
        port.chip = chip ? QLatin1String(chip->name) : QString();
        port.manufacturer = Attribute(deviceDir, "manufacturer");
        port.product = Attribute(deviceDir, "product");
        const QFileInfo driver(interfaceDir + QStringLiteral("/driver"));
        if (driver.isSymLink())
            port.driver = QFileInfo(driver.symLinkTarget()).fileName();
        const QPair<int, int> ids {vendor, product};
        auto known = rulesOf.constFind(ids);
        if (known == rulesOf.constEnd())
            known = rulesOf.insert(ids, RulesNaming(vendor, product, rules));
        port.rules = *known;
        found << port;
    }
    return found;
}

} // namespace UsbBridges
