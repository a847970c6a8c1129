/*
 * Checks how script text becomes commands, without an engine. One table pairs accepted lines with
 * the fields they must fill, another pairs rejected lines with a piece of the message they must
 * give, and smaller tests cover quoting, button arguments and whole scripts. Accepted lines go
 * through parseGood; lines that yield no command call parseLine directly, where an empty error
 * tells a blank line from a malformed one. Whole scripts go through parse, which adds line numbers
 * and collects the errors.
 */
#include "engine/script/ScriptParser.h"

#include <gtest/gtest.h>

#include <functional>

using eng::ScriptCommand;
using eng::ScriptCondition;
using eng::ScriptParser;
using eng::ScriptTarget;
using Kind = ScriptCommand::Kind;
using CKind = ScriptCondition::Kind;
using TKind = ScriptTarget::Kind;

namespace {

// Passes line number 7 so that a test can see it carried into the command. On failure it records
// the error and returns a default command, so the caller's checks go on; a fatal gtest assertion
// could not be used in a function that returns a value.
ScriptCommand parseGood(const std::string& line) {
  std::string error;
  auto c = ScriptParser::parseLine(line, 7, error);
  EXPECT_TRUE(c.has_value()) << line << ": " << error;
  return c ? *c : ScriptCommand{};
}

// One table row. The checks are generic lambdas, and being called through this signature makes
// their c a const ScriptCommand, so a check can read the command but not change it.
struct GoodLine {
  std::string line;
  std::function<void(const ScriptCommand&)> check;
};

TEST(ScriptParser, ReadsEveryCommandForm) {
  // A row checks only the fields that matter to its form. Rows that leave out an option pin its
  // default, so changing a default in the parser means changing the row here too.
  const std::vector<GoodLine> cases{
      {"tap PlayButton", [](auto& c) {
         EXPECT_EQ(c.kind, Kind::Tap);
         // A word without a prefix is taken as an object name, the same as name: would give.
         EXPECT_EQ(c.target.kind, TKind::Name);
         EXPECT_EQ(c.target.name, "PlayButton");
       }},
      {"press tag:Germ", [](auto& c) {
         EXPECT_EQ(c.kind, Kind::Press);
         EXPECT_EQ(c.target.kind, TKind::Tag);
         // The prefix picks the kind and is not kept in the name.
         EXPECT_EQ(c.target.name, "Germ");
       }},
      {"move world:1.5,-2 over 1", [](auto& c) {
         EXPECT_EQ(c.kind, Kind::Move);
         EXPECT_EQ(c.target.kind, TKind::World);
         EXPECT_EQ(c.target.point, (eng::Vec2{1.5f, -2}));
         EXPECT_FLOAT_EQ(c.seconds, 1);
       }},
      {"move screen:10,20", [](auto& c) {
         EXPECT_EQ(c.target.kind, TKind::Screen);
         // No "over" given, so the move takes the default 0.3 seconds.
         EXPECT_FLOAT_EQ(c.seconds, 0.3f);
       }},
      {"bring Tip to field:Lion.Teeth[2] over 0.8", [](auto& c) {
         // The moved part goes in target and the destination in to. The field word splits three
         // ways: Lion before the dot, Teeth after it, and 2 from the brackets. The next row leaves
         // out "over" and gets 0.4 seconds.
         EXPECT_EQ(c.kind, Kind::Bring);
         EXPECT_EQ(c.target.name, "Tip");
         EXPECT_EQ(c.to.kind, TKind::Field);
         EXPECT_EQ(c.to.name, "Lion");
         EXPECT_EQ(c.to.member, "Teeth");
         EXPECT_EQ(c.to.index, 2);
         EXPECT_FLOAT_EQ(c.seconds, 0.8f);
       }},
      {"bring Tip to Mouth", [](auto& c) { EXPECT_FLOAT_EQ(c.seconds, 0.4f); }},
      {"release", [](auto& c) { EXPECT_EQ(c.kind, Kind::Release); }},
      {"drag A to B", [](auto& c) {
         EXPECT_EQ(c.kind, Kind::Drag);
         EXPECT_EQ(c.to.name, "B");
         // Drag has two times of its own, by default 0.5 seconds of movement and a hold of 0.2.
         EXPECT_FLOAT_EQ(c.seconds, 0.5f);
         EXPECT_FLOAT_EQ(c.hold, 0.2f);
       }},
      {"drag A to B hold 1 over 2", [](auto& c) {
         // Here "hold" comes before "over", though the values still land in the right fields:
         // options are matched by their word and not by position.
         EXPECT_FLOAT_EQ(c.seconds, 2);
         EXPECT_FLOAT_EQ(c.hold, 1);
       }},
      {"scrub Dirt", [](auto& c) {
         EXPECT_EQ(c.kind, Kind::Scrub);
         // Both defaults at once: 6 times and 0.3 seconds. The row after this one overrides both.
         EXPECT_EQ(c.times, 6);
         EXPECT_FLOAT_EQ(c.seconds, 0.3f);
       }},
      {"scrub Dirt over 0.5 times 3", [](auto& c) {
         EXPECT_EQ(c.times, 3);
         EXPECT_FLOAT_EQ(c.seconds, 0.5f);
       }},
      {"key escape", [](auto& c) { EXPECT_EQ(c.kind, Kind::Key); }},
      {"finger 1 down screen:5,5", [](auto& c) {
         EXPECT_EQ(c.kind, Kind::FingerDown);
         // The id is taken from the script as written, so several fingers can be told apart by
         // number.
         EXPECT_EQ(c.finger, 1);
         EXPECT_EQ(c.target.point, (eng::Vec2{5, 5}));
       }},
      {"finger 2 move B over 0.1", [](auto& c) {
         EXPECT_EQ(c.kind, Kind::FingerMove);
         EXPECT_EQ(c.finger, 2);
         EXPECT_EQ(c.target.name, "B");
         EXPECT_FLOAT_EQ(c.seconds, 0.1f);
       }},
      {"finger 2 move B", [](auto& c) { EXPECT_FLOAT_EQ(c.seconds, 0.3f); }},
      {"finger 3 up", [](auto& c) {
         EXPECT_EQ(c.kind, Kind::FingerUp);
         EXPECT_EQ(c.finger, 3);
       }},
      {"wait 0.25", [](auto& c) {
         EXPECT_EQ(c.kind, Kind::Wait);
         EXPECT_FLOAT_EQ(c.seconds, 0.25f);
       }},
      {"until scene LoadingMenu within 2", [](auto& c) {
         // An until keeps its time limit in seconds, the field a wait uses for its length. Without
         // "within" the limit is 30, as the next row shows. In the row after that, "within" stands
         // in quotes, so it is the text to look for and not the option.
         EXPECT_EQ(c.kind, Kind::Until);
         EXPECT_EQ(c.condition.kind, CKind::Scene);
         EXPECT_EQ(c.condition.name, "LoadingMenu");
         EXPECT_FLOAT_EQ(c.seconds, 2);
       }},
      {"until active Box", [](auto& c) { EXPECT_FLOAT_EQ(c.seconds, 30); }},
      {"until logged \"within\"", [](auto& c) { EXPECT_EQ(c.condition.name, "within"); }},
      {"expect inactive ExitPopBg", [](auto& c) {
         EXPECT_EQ(c.kind, Kind::Expect);
         EXPECT_EQ(c.condition.kind, CKind::Inactive);
       }},
      {"expect gone tag:Germ", [](auto& c) { EXPECT_EQ(c.condition.kind, CKind::Gone); }},
      {"expect not-interactable button:SelectionScript.LionTreatmentFunction", [](auto& c) {
         EXPECT_EQ(c.condition.kind, CKind::NotInteractable);
         EXPECT_EQ(c.condition.target.kind, TKind::Button);
         EXPECT_EQ(c.condition.target.name, "SelectionScript");
         EXPECT_EQ(c.condition.target.member, "LionTreatmentFunction");
         // The empty alternative means that no argument was written, which is different from an
         // argument of 0.
         EXPECT_TRUE(std::holds_alternative<std::monostate>(c.condition.target.argument));
       }},
      {"expect interactable button:Dress.AllTypeBtnClick(2)", [](auto& c) {
         EXPECT_EQ(c.condition.kind, CKind::Interactable);
         EXPECT_EQ(std::get<int>(c.condition.target.argument), 2);
       }},
      {"expect game SelectedLevel 0", [](auto& c) {
         EXPECT_EQ(c.condition.kind, CKind::Game);
         EXPECT_EQ(c.condition.name, "SelectedLevel");
         // A game value stays text, since the parser does not know the field's type. A setting, in
         // the next row, is turned into a whole number at once and may be negative.
         EXPECT_EQ(c.condition.value, "0");
       }},
      {"expect setting Volume -1", [](auto& c) {
         EXPECT_EQ(c.condition.kind, CKind::Setting);
         EXPECT_EQ(c.condition.number, -1);
       }},
      {"expect sprite field:SelectionScript.AllBlacks[3] tick.svg", [](auto& c) {
         EXPECT_EQ(c.condition.kind, CKind::Sprite);
         EXPECT_EQ(c.condition.target.index, 3);
         // The condition's name field is reused for the asset; the object looked at is in the
         // condition's target.
         EXPECT_EQ(c.condition.name, "tick.svg");
       }},
      {"expect alpha Fade <= 0.5", [](auto& c) {
         EXPECT_EQ(c.condition.kind, CKind::Alpha);
         // The operator and the number are stored apart, so "<= 0.5" becomes LessEqual and 0.5.
         EXPECT_EQ(c.condition.compare, ScriptCondition::Compare::LessEqual);
         EXPECT_FLOAT_EQ(c.condition.amount, 0.5f);
       }},
      {"drag Glass1 to path:Lion/PlacingObjectForLeftHand", [](auto& c) {
         EXPECT_EQ(c.to.kind, TKind::Path);
         EXPECT_EQ(c.to.name, "Lion");
         // The first part of a path is the starting object's name and the parts after it go into
         // children in order, here just one.
         EXPECT_EQ(c.to.children, std::vector<std::string>{"PlacingObjectForLeftHand"});
       }},
      {"expect scale Lion < 0.8", [](auto& c) {
         EXPECT_EQ(c.condition.kind, CKind::Scale);
         // text keeps the target word itself.
         EXPECT_EQ(c.condition.target.text, "Lion");
         EXPECT_EQ(c.condition.compare, ScriptCondition::Compare::Less);
         EXPECT_FLOAT_EQ(c.condition.amount, 0.8f);
       }},
      {"expect inside Ball Basket", [](auto& c) {
         EXPECT_EQ(c.condition.kind, CKind::Inside);
         EXPECT_EQ(c.condition.target.text, "Ball");
         // An inside condition has two targets: the object in target and the region in area.
         EXPECT_EQ(c.condition.area.text, "Basket");
       }},
      {"expect logged \"Exit Button Pressed\"", [](auto& c) {
         EXPECT_EQ(c.condition.kind, CKind::Logged);
         EXPECT_EQ(c.condition.name, "Exit Button Pressed");
       }},
      {"expect not-logged \"open address:\"", [](auto& c) {
         EXPECT_EQ(c.condition.kind, CKind::NotLogged);
         // The colon inside the quotes is plain text here; it is not read as the end of a target
         // prefix.
         EXPECT_EQ(c.condition.name, "open address:");
       }},
      {"until shown rate-dialog within 3", [](auto& c) {
         EXPECT_EQ(c.condition.kind, CKind::Shown);
         EXPECT_EQ(c.condition.overlay, ScriptCondition::Overlay::RateDialog);
         EXPECT_FLOAT_EQ(c.seconds, 3);
       }},
      {"expect not-shown advert", [](auto& c) {
         EXPECT_EQ(c.condition.kind, CKind::NotShown);
         EXPECT_EQ(c.condition.overlay, ScriptCondition::Overlay::Advert);
       }},
      {"set game CatergorySelection 2", [](auto& c) {
         EXPECT_EQ(c.kind, Kind::SetGame);
         EXPECT_EQ(c.name, "CatergorySelection");
         // As with expect, the game value is kept as text and the setting in the next row as a
         // number.
         EXPECT_EQ(c.value, "2");
       }},
      {"set setting Music 0", [](auto& c) {
         EXPECT_EQ(c.kind, Kind::SetSetting);
         EXPECT_EQ(c.name, "Music");
         EXPECT_EQ(c.number, 0);
       }},
      {"network off", [](auto& c) {
         EXPECT_EQ(c.kind, Kind::Network);
         EXPECT_FALSE(c.on);
       }},
      {"network on", [](auto& c) { EXPECT_TRUE(c.on); }},
      {"load SelectionScene", [](auto& c) {
         EXPECT_EQ(c.kind, Kind::Load);
         EXPECT_EQ(c.name, "SelectionScene");
       }},
      {"screenshot shots/selection.png", [](auto& c) {
         EXPECT_EQ(c.kind, Kind::Screenshot);
         EXPECT_EQ(c.name, "shots/selection.png");
       }},
      {"note the lion   is \"all clean\"", [](auto& c) {
         EXPECT_EQ(c.kind, Kind::Note);
         // A note is rebuilt from its words with one space between them, so the run of three
         // spaces shrinks to one and the quote marks are gone.
         EXPECT_EQ(c.name, "the lion is all clean");
       }},
  };
  for (const GoodLine& g : cases) {
    SCOPED_TRACE(g.line);
    ScriptCommand c = parseGood(g.line);
    EXPECT_EQ(c.line, 7);
    // None of the rows has a comment or outer blanks, so the stored source must equal the line
    // exactly, quotes and inner spaces included.
    EXPECT_EQ(c.source, g.line);
    g.check(c);
  }
}

TEST(ScriptParser, WordsQuotesAndComments) {
  // The indent and the trailing comment are dropped from source, but the quotes stay, although
  // they are gone from the target's name.
  ScriptCommand c = parseGood("  tap \"Play Button\"   # the big one");
  EXPECT_EQ(c.target.name, "Play Button");
  EXPECT_EQ(c.source, "tap \"Play Button\"");

  // Quotes may open in the middle of a word, after the prefix.
  EXPECT_EQ(parseGood("tap name:\"Play Button\"").target.name, "Play Button");
  // Only the first colon ends the prefix; later ones belong to the name.
  EXPECT_EQ(parseGood("tap name:a:b").target.name, "a:b");
  // Inside quotes a # does not start a comment.
  EXPECT_EQ(parseGood("expect logged \"a # b\"").condition.name, "a # b");
  // A carriage return left over from a Windows line ending must not become part of the number.
  EXPECT_EQ(parseGood("wait 1\r").seconds, 1);
  EXPECT_EQ(parseGood("\tpress\tBox").target.name, "Box");

  // These lines hold no command but are not mistakes either. An empty error is the only sign of
  // that, because a malformed line also returns no value.
  for (const char* nothing : {"", "   ", "# only a comment", "  \t# indented comment"}) {
    std::string error;
    EXPECT_FALSE(ScriptParser::parseLine(nothing, 1, error).has_value()) << nothing;
    EXPECT_EQ(error, "") << nothing;
  }
}

TEST(ScriptParser, ButtonArgumentForms) {
  auto arg = [](const std::string& word) {
    std::string error;
    auto t = ScriptTarget::parse(word, error);
    EXPECT_TRUE(t.has_value()) << word << ": " << error;
    return t ? t->argument : eng::OpArg{};
  };
  // The argument's form picks its type: -3 is an int, 2.5 a float, and red, being no number, a
  // string. std::get throws when the variant holds another type, so these lines check the type as
  // well as the value. Empty brackets count as no argument.
  EXPECT_EQ(std::get<int>(arg("button:A.B(-3)")), -3);
  EXPECT_FLOAT_EQ(std::get<float>(arg("button:A.B(2.5)")), 2.5f);
  EXPECT_EQ(std::get<std::string>(arg("button:A.B(red)")), "red");
  EXPECT_TRUE(std::holds_alternative<std::monostate>(arg("button:A.B()")));
}

TEST(ScriptParser, MalformedLinesSayWhy) {
  // The second string is a piece of the expected message, not the whole. Several rows differ from
  // a valid line in one detail: command words match by case and lose their meaning in quotes, a
  // number must fill its whole word ("1.5s" fails), and a well-formed number can still be too
  // large, such as 3600.5 seconds or 2000000000 times. Conditions and commands that need an object
  // refuse a world: point.
  const std::vector<std::pair<std::string, std::string>> cases{
      {"jump Box", "unknown command \"jump\""},
      {"\"tap\" Box", "unknown command \"tap\""},
      {"Tap Box", "unknown command \"Tap\""},
      {"tap", "missing words: expected \"tap T\""},
      {"tap A B", "unexpected \"B\": expected \"tap T\""},
      {"tap \"unterminated", "unterminated quote"},
      {"tap foo:bar", "unknown target kind \"foo:\""},
      {"tap path:Lion//Hand", "no empty name"},
      {"tap path:Lion/", "no empty name"},
      {"tap name:", "empty name"},
      {"tap tag:", "empty name"},
      {"tap field:Lion", "expected field:Class.field"},
      {"tap field:Lion.", "expected field:Class.field"},
      {"tap field:Lion.Teeth[x]", "bad index"},
      {"tap field:Lion.Teeth[-1]", "bad index"},
      {"tap field:Lion.Teeth[1", "expected field:Class.field"},
      {"tap button:A.B(2", "expected button:Class.Operation"},
      {"tap button:AB", "expected button:Class.Operation"},
      {"tap world:1", "expected world:X,Y"},
      {"tap screen:1,y", "expected screen:X,Y"},
      {"tap screen:top-1,2", "expected screen:X,Y"},
      {"tap screen:1,right-2", "expected screen:X,Y"},
      {"tap screen:right10,2", "expected screen:X,Y"},
      {"tap world:1,2,3", "expected world:X,Y"},
      {"wait", "missing words: expected \"wait S\""},
      {"wait -1", "bad number of seconds \"-1\""},
      {"wait 1.5s", "bad number of seconds \"1.5s\""},
      {"wait 1e30", "bad number of seconds \"1e30\""},
      {"wait 3600.5", "bad number of seconds \"3600.5\""},
      {"until scene X within 1e30", "bad number of seconds \"1e30\""},
      {"drag A to B over 1e9", "bad number of seconds \"1e9\""},
      {"scrub X times 2000000000", "bad count \"2000000000\""},
      {"wait 1 2", "unexpected \"2\""},
      {"move X over", "missing value after \"over\""},
      {"move X over 1 over 2", "\"over\" given twice"},
      {"move X hold 1", "unexpected \"hold\""},
      {"move X \"over\" 1", "unexpected \"over\""},
      {"bring Tip Mouth", "missing words: expected \"bring PART to T [over S]\""},
      {"bring Tip onto Mouth", "expected \"to\" instead of \"onto\""},
      {"bring world:1,1 to Mouth", "is a point, not an object"},
      {"drag A from B", "expected \"to\" instead of \"from\""},
      {"drag A to B times 2", "unexpected \"times\""},
      {"scrub X times 0", "bad count \"0\""},
      {"scrub X times 2.5", "bad count \"2.5\""},
      {"key space", "unknown key \"space\""},
      {"finger x down A", "bad finger id \"x\""},
      {"finger -1 up", "bad finger id \"-1\""},
      {"finger 1 wiggle", "expected down, move or up instead of \"wiggle\""},
      {"finger 1 down", "missing words: expected \"finger ID down T\""},
      {"finger 1 up now", "unexpected \"now\""},
      {"until scene X within soon", "bad number of seconds \"soon\""},
      {"until within 3", "missing condition"},
      {"expect", "missing condition"},
      {"expect frobbed X", "unknown condition \"frobbed\""},
      {"expect active", "missing words: expected \"active T\""},
      {"expect active world:1,2", "is a point, not an object"},
      {"expect scene", "missing words: expected \"scene NAME\""},
      {"expect setting Volume", "missing words: expected \"setting KEY VALUE\""},
      {"expect setting Volume loud", "bad whole number \"loud\""},
      {"expect game SelectedLevel", "missing words: expected \"game FIELD VALUE\""},
      {"expect sprite Box", "missing words: expected \"sprite T ASSET\""},
      {"expect alpha X ~ 0.5", "bad comparison \"~\""},
      {"expect alpha X < half", "bad alpha value \"half\""},
      {"expect scale X < small", "bad scale value \"small\""},
      {"expect scale X 0.5", "scale T OP VALUE"},
      {"expect logged two words", "unexpected \"words\""},
      {"expect shown banner", "nothing called \"banner\" is shown (advert, rate-dialog, gate)"},
      {"set mood happy 1", "expected game or setting instead of \"mood\""},
      {"set setting Volume loud", "bad whole number \"loud\""},
      {"set game SelectedLevel", "missing words: expected \"set game FIELD VALUE\""},
      {"network maybe", "expected on or off instead of \"maybe\""},
      {"load", "missing words: expected \"load NAME\""},
      {"screenshot a.png b.png", "unexpected \"b.png\""},
      {"note", "missing words: expected \"note TEXT\""},
  };
  for (const auto& [line, message] : cases) {
    // Declared inside the loop so that a message left by one row cannot satisfy the next.
    std::string error;
    EXPECT_FALSE(ScriptParser::parseLine(line, 1, error).has_value()) << line;
    EXPECT_NE(error.find(message), std::string::npos) << line << "\n  said: " << error << "\n  wanted: " << message;
  }
}

TEST(ScriptParser, ScriptNamesEveryMalformedLine) {
  auto result = ScriptParser::parse("\xEF\xBB\xBFtap A\r\n\n# a comment\njump\nwait x\nwait 1", "s.play");
  EXPECT_FALSE(result.ok());
  // Fatal, because the lines below index into the list.
  ASSERT_EQ(result.errors.size(), 2u);
  EXPECT_EQ(result.errors[0].line, 4);
  EXPECT_EQ(result.errors[1].line, 5);
  EXPECT_EQ(result.script.file, "s.play");

  auto good = ScriptParser::parse("tap A\n\nwait 1\n", "s.play");
  EXPECT_TRUE(good.ok());
  ASSERT_EQ(good.script.commands.size(), 2u);
  EXPECT_EQ(good.script.commands[0].line, 1);
  EXPECT_EQ(good.script.commands[1].line, 3);
}

}  // namespace
