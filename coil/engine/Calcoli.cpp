// The engine object: creation, sub-objects, current engine, object factory.
#include "OndrixCoil.h"

#include "coil/base/EngineState.h"
#include "coil/base/cDizioDLL.h"
#include "platform/vb/RuntimeError.h"

#include <algorithm>
#include <cctype>

namespace OndrixCoil {

namespace {

// The current engine of this thread: the one created last, or the one whose
// public method is running (Calcoli::Scope).
thread_local std::shared_ptr<Calcoli> t_current;

// Scopes open on this thread: above 0 an engine call is running.
thread_local int t_scopes = 0;

// The sink of engine objects that have none of their own.
std::shared_ptr<MessageSink> g_defaultSink;

// Fallback sink for messages() when an engine has no sink of its own and no default sink is set:
// every box is answered with vbOK and nothing is shown.
class SilentSink : public MessageSink {
public:
    int MsgBox(const std::string &, int, const std::string &) override { return vbOK; }
};

// Number of code points of a UTF-8 text.
size_t codePoints(const std::string &s)
{
    // Counts the bytes that are not UTF-8 continuation bytes (10xxxxxx), which gives one per code
    // point: "é" is two bytes but counts as one.
    return static_cast<size_t>(std::count_if(s.begin(), s.end(), [](char c) {
        return (static_cast<unsigned char>(c) & 0xC0) != 0x80;
    }));
}

} // namespace

[[noreturn]] void raiseError(int number)
{
    vb::raise(number);
}

std::string padPosition(const std::string &code)
{
    // A code of exactly one code point gets a leading "0" ("5" becomes "05", "é" becomes "0é").
    // Empty or longer codes are returned unchanged.
    return codePoints(code) == 1 ? "0" + code : code;
}

Calcoli &oCalcoli()
{
    // Unlike currentCalcoli, which returns null, this raises errObjectNotSet when no engine is
    // current on this thread.
    if (!t_current)
        vb::raise(vb::errObjectNotSet);
    return *t_current;
}

std::shared_ptr<Calcoli> currentCalcoli()
{
    return t_current;
}

// Follows t_current: Create, Scope's constructor and Scope's destructor each set it to the state
// of the engine they make current.
thread_local constinit EngineState *t_currentEngineState = nullptr;

void setDefaultMessageSink(std::shared_ptr<MessageSink> sink)
{
    g_defaultSink = std::move(sink);
}

std::shared_ptr<MessageSink> defaultMessageSink()
{
    return g_defaultSink;
}

Calcoli::Calcoli(Token) : state_(std::make_unique<EngineState>()) {}

EngineState &engineState(Calcoli &c)
{
    return *c.state_;
}

Calcoli::~Calcoli()
{
    // Sub-objects are released in this order.
    CalcComuni_.reset();
    // CalcComuni is released before the other sub-objects. The others follow in the order written.
    bundle_.reset();
    Coll_.reset();
    Vent_.reset();
    Tubi_.reset();
    Refrig_.reset();
    Batt_.reset();
    Aletta_.reset();
}

std::shared_ptr<Calcoli> Calcoli::Create()
{
    auto engine = std::make_shared<Calcoli>(Token{});
    EngineState &state = *engine->state_;
    const std::string path = EngineDb::location();
    try {
        // An open or table failure is raised again with the database's own number and a prefixed
        // text, so the engine is never made current.
        state.db.open(path); // a failure ends the creation here
        state.tables = EngineTables::of(path, state.db.connection());
    } catch (const vb::RuntimeError &e) {
        // The database's own error number, with a text that says what failed.
        throw vb::RuntimeError(e.number(), "The engine database cannot be opened: " +
                                               e.description());
    }
    // Batt() creates the coil here and links it to the engine through weak_from_this, which works
    // because make_shared owns the engine.
    engine->Batt()->setTipoBatt("W");
    // The new engine becomes current only after its database opened. A failed creation leaves the
    // earlier current engine in place.
    t_current = engine;
    t_currentEngineState = engine->state_.get();
    return engine;
}

Calcoli::Scope::Scope(Calcoli &engine) : previous_(t_current)
{
    // shared_from_this needs the engine to be owned by a shared_ptr. Nested scopes form a stack,
    // and each one restores the engine it replaced.
    t_current = engine.shared_from_this();
    t_currentEngineState = engine.state_.get();
    ++t_scopes;
}

Calcoli::Scope::~Scope()
{
    --t_scopes;
    t_current = std::move(previous_);
    t_currentEngineState = t_current ? t_current->state_.get() : nullptr;
}

OwnerScope::OwnerScope(const Object &subObject)
{
    if (t_scopes != 0)
        return;
    // Acts only when no engine call is running on this thread. Inside a call, the running engine
    // stays current. Outside one, the sub-object's owner becomes current if it still lives and is
    // not already current.
    if (std::shared_ptr<Calcoli> owner = subObject.owner_.lock(); owner && owner != t_current)
        scope_.emplace(*owner);
}

MessageSink &Calcoli::messages()
{
    // The engine's own sink is used first, then the global default, then the silent sink.
    if (sink_)
        return *sink_;
    if (g_defaultSink)
        return *g_defaultSink;
    static SilentSink silent;
    return silent;
}

void Calcoli::setMessageSink(std::shared_ptr<MessageSink> sink)
{
    sink_ = std::move(sink);
}

// ---- Sub-objects ------------------------------------------------------------

#define ONDRIX_SUBOBJECT(Name, Class)                                                     \
    const std::shared_ptr<Class> &Calcoli::Name()                                         \
    {                                                                                     \
        if (!Name##_) {                                                                   \
            Name##_ = std::make_shared<Class>();                                          \
            Name##_->owner_ = weak_from_this();                                           \
        }                                                                                 \
        return Name##_;                                                                   \
    }                                                                                     \
    void Calcoli::set##Name(std::shared_ptr<Class> v)                                     \
    {                                                                                     \
        if (v)                                                                            \
            v->owner_ = weak_from_this();                                                 \
        Name##_ = std::move(v);                                                           \
    }

// The getter creates the sub-object on first use and records the engine as its owner. The setter
// makes the engine the owner of the given object, and passing null clears the slot.
ONDRIX_SUBOBJECT(Coll, clCollettori)
ONDRIX_SUBOBJECT(Vent, clVentilatori)
ONDRIX_SUBOBJECT(Tubi, clTubi)
ONDRIX_SUBOBJECT(Refrig, clRefrigeranti)
ONDRIX_SUBOBJECT(Batt, clBatteria)
ONDRIX_SUBOBJECT(Aletta, clAletta)
ONDRIX_SUBOBJECT(CalcComuni, clCalcComuni)
ONDRIX_SUBOBJECT(bundle, clbundle)

#undef ONDRIX_SUBOBJECT

// ---- Properties with side effects ---------------------------------------------

void Calcoli::setNcoll(uint8_t v)
{
    m_Ncoll = v;
    // Marks the count as the caller's: without this, forgetEarlierRating sets m_Ncoll to 0.
    // Calcolo clears the mark after every run.
    state_->ncollGiven = true;
}

void Calcoli::setApplicazione(uint8_t v)
{
    // A value of 3 or more shows a box and changes nothing, not even m_Applicazione.
    if (v >= 3) {
        messages().MsgBox("Value out of range Max Value is 2", vbCritical, "Error Application");
        return;
    }
    m_Applicazione = v;
    auto batt = Batt();
    switch (v) {
    case 0:
        batt->setec(0);
        m_d28 = 0;
        m_d29 = 0;
        batt->setNormal(0);
        break;
    case 1:
        batt->setec(2);
        m_d28 = 0;
        m_d29 = 1;
        batt->setNormal(0);
        break;
    default:
        batt->setec(0);
        m_d28 = 1;
        m_d29 = 0;
        // Mode 2 sets 1.225 only when Normal is 0, so a nonzero value the caller gave stays.
        if (batt->Normal() == 0)
            batt->setNormal(1.225f);
        break;
    }
}

// ---- Creation by class name -------------------------------------------------------

DatabaseFault CheckDatabase()
{
    // Checks the same database location that Create opens.
    return EngineDb::check(EngineDb::location());
}

std::shared_ptr<Object> CreateObject(const std::string &progId)
{
    std::string id = progId;
    // The comparison ignores ASCII case: "OndrixCoil.Calcoli" matches "ondrixcoil.calcoli".
    std::transform(id.begin(), id.end(), id.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    if (id == "ondrixcoil.calcoli")
        return Calcoli::Create();
    if (id == "ondrixcoil.clbatteria")
        return std::make_shared<clBatteria>();
    if (id == "ondrixcoil.clrefrigeranti")
        return std::make_shared<clRefrigeranti>();
    if (id == "ondrixcoil.clcollettori")
        return std::make_shared<clCollettori>();
    if (id == "ondrixcoil.clventilatori")
        return std::make_shared<clVentilatori>();
    if (id == "ondrixcoil.cltubi")
        return std::make_shared<clTubi>();
    if (id == "ondrixcoil.claletta")
        return std::make_shared<clAletta>();
    if (id == "ondrixcoil.clcalccomuni")
        return std::make_shared<clCalcComuni>();
    if (id == "ondrixcoil.clbundle")
        return std::make_shared<clbundle>();
    // Any other name raises errCantCreateObject.
    vb::raise(vb::errCantCreateObject);
}

} // namespace OndrixCoil
