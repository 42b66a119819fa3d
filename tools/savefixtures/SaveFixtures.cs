// Writes reference saves with .NET's own BinaryFormatter, and times it on the mid-game records.
//
// The classes below have the names, fields and field order of the game's saved records, in an
// assembly named Brickvale, so the blobs are what a .NET build of the game writes. Each fixture is
// NAME.save (the Base64 text the key-value store holds) and NAME.json (what it holds, in the form
// of `brickvale save inspect`). See tools/savefixtures/README.md for how to run it.
using System;
using System.Collections.Generic;
using System.Diagnostics;
using System.Globalization;
using System.IO;
using System.Runtime.Serialization;
using System.Runtime.Serialization.Formatters.Binary;
using System.Text;

[Serializable] public class KeyIntPair { public int Key; public int Value; }
[Serializable] public class KeyBoolPair { public int Key; public bool Value; }
[Serializable] public class BuildingObjectSave { public int Key; public bool Value; public int BuildingId; }
[Serializable] public class HouseSave { public int Key; public bool Built; public double People; public int BuildingId; }
[Serializable] public struct MissionData { public int Key; public bool Completed; public double StartValue; }
[Serializable] public class MultiplierSave { public int Multiplier; public DateTime EndTime; }
[Serializable] public class AdMultiplierSave { public DateTime EndTime; }
public enum ParcelType { Empty = 0, Common = 1, Rare = 2, Epic = 3 }
public enum ParcelStatus { Locked = 0, Unlocking = 1, Unlocked = 2 }
[Serializable] public class ParcelSave {
  public ParcelType ParcelType; public DateTime StartUnlockingTime; public ParcelStatus ParcelStatus; public int Reduces;
}

public class SaveManager {
  [Serializable] public class SaveObject {
    public string Name; public object Data; public string Tag;
    public SaveObject(string name, object data, string tag) { Name = name; Data = data; Tag = tag; }
  }
}

// The parcel record of the versions that stored its kind and status as plain numbers.
namespace Older {
  [Serializable] public class ParcelSave { public int ParcelType; public DateTime StartUnlockingTime; public int ParcelStatus; public int Reduces; }
}

// Writes the older record under the name the game always gave it.
class OlderNames : SerializationBinder {
  public override void BindToName(Type type, out string assemblyName, out string typeName) {
    assemblyName = null;
    typeName = type == typeof(Older.ParcelSave) ? "ParcelSave" : null;
  }
  public override Type BindToType(string assemblyName, string typeName) { return null; }
}

static class Fixtures {
  static DateTime Utc(int y, int mo, int d, int h, int mi, int s, long extraTicks) {
    return new DateTime(y, mo, d, h, mi, s, DateTimeKind.Utc).AddTicks(extraTicks);
  }
  static readonly DateTime Earliest = DateTime.SpecifyKind(DateTime.MinValue, DateTimeKind.Utc);

  // Lists as the game builds them from its state: exactly as long as their items.
  static List<T> L<T>(params T[] items) { return new List<T>(items); }
  static SaveManager.SaveObject R(string name, object data, string tag) { return new SaveManager.SaveObject(name, data, tag); }

  struct Sizes { public int Houses, Businesses, Vehicles, Missions, Parcels, Researches, Boosts; }

  // Every saved property in the order the game's saveables register them.
  static List<SaveManager.SaveObject> Game(Sizes z, bool fresh) {
    var houses = new List<HouseSave>();
    for (int i = 0; i < z.Houses; ++i) houses.Add(new HouseSave { Key = i, Built = i % 4 != 3, People = i * 7.25, BuildingId = 200 + i });
    var businesses = new List<BuildingObjectSave>();
    for (int i = 0; i < z.Businesses; ++i) businesses.Add(new BuildingObjectSave { Key = 10 + i, Value = i % 3 != 2, BuildingId = i % 3 != 2 ? 100 + i : -1 });
    var vehicles = new List<BuildingObjectSave>();
    for (int i = 0; i < z.Vehicles; ++i) vehicles.Add(new BuildingObjectSave { Key = 50 + i, Value = i % 2 == 0, BuildingId = i % 2 == 0 ? 300 + i : -1 });
    var missions = new List<MissionData>();
    for (int i = 0; i < z.Missions; ++i) missions.Add(new MissionData { Key = i, Completed = i < z.Missions / 2, StartValue = 1e6 * i + 0.5 });
    var parcels = new List<ParcelSave>();
    for (int i = 0; i < z.Parcels; ++i)
      parcels.Add(new ParcelSave { ParcelType = (ParcelType)(i % 4), StartUnlockingTime = i == 0 ? Earliest : Utc(2025, 6, 13, i, 0, 0, i), ParcelStatus = (ParcelStatus)(i % 3), Reduces = i });
    var common = new List<KeyIntPair>();
    for (int i = 0; i < z.Researches; ++i) common.Add(new KeyIntPair { Key = i, Value = i % 25 + 1 });
    var epic = new List<KeyIntPair>();
    for (int i = 0; i < z.Researches / 2; ++i) epic.Add(new KeyIntPair { Key = 100 + i, Value = i + 1 });
    var owned = new List<KeyIntPair>();
    for (int i = 0; i < z.Boosts; ++i) owned.Add(new KeyIntPair { Key = i, Value = i + 1 });
    var running = new List<MultiplierSave>();
    int[] factors = { 2, 10, 50 };
    for (int i = 0; i < z.Boosts; ++i) running.Add(new MultiplierSave { Multiplier = factors[i % 3], EndTime = Utc(2025, 6, 14, 10 + i, 0, 0, 5 * i) });
    var offers = fresh ? new List<string>() : L("starter_pack", "gold_chest");
    return L(
        R("Money", fresh ? 0.0 : 1.234567e21, "City"),
        R("CityEarnings", fresh ? 0.0 : 9.87e20, "City"),
        R("PrestigeEarnings", fresh ? 0.0 : 4.2e22, "Prestige"),
        R("LifetimeEarnigns", fresh ? 0.0 : 1.5e24, "Permanent"),
        R("CityPurchasesMade", fresh ? 0.0 : 123456789.0, "City"),
        R("BestCityValue", fresh ? 0.0 : 3.3e18, "Permanent"),
        R("CurrentCityID", fresh ? 0 : 3, "Prestige"),
        R("HousesSave", new List<HouseSave>(houses), "City"),
        R("LifetimePeoplePromotion", fresh ? 0.0 : 5000.5, "Permanent"),
        R("PeopleTaps", fresh ? 0.0 : 812.0, "Permanent"),
        R("BusinessesSave", new List<BuildingObjectSave>(businesses), "City"),
        R("CarTaps", fresh ? 0.0 : 97.0, "Permanent"),
        R("VehiclesSave", new List<BuildingObjectSave>(vehicles), "City"),
        R("Gold", fresh ? 0 : 1250, "Permanent"),
        R("CommonUpgradesSave", new List<KeyIntPair>(common), "City"),
        R("EpicUpgradesSave", new List<KeyIntPair>(epic), "Permanent"),
        R("LifetimeCommonUpgrades", fresh ? 0 : 310, "Permanent"),
        R("OwnedMultipliers", new List<KeyIntPair>(owned), "Permanent"),
        R("ActiveMultipliersSave", new List<MultiplierSave>(running), "Permanent"),
        R("AdBoostSave", new AdMultiplierSave { EndTime = fresh ? Earliest : Utc(2025, 6, 14, 8, 45, 0, 9999999) }, "Permanent"),
        R("MultipliersUsed", fresh ? 0 : 9, "Permanent"),
        R("TVAdsWatched", fresh ? 0 : 31, "Permanent"),
        R("LifetimeBoostUsed", fresh ? 0 : 42, "Permanent"),
        R("X2Boost", !fresh, "Permanent"),
        R("X2Offline", !fresh, "Permanent"),
        R("PrestigePoints", fresh ? 0.0 : 1234.5, "Permanent"),
        R("Prestiges", fresh ? 0 : 4, "Permanent"),
        R("OpenedParcels", fresh ? 0 : 12, "Permanent"),
        R("ParcelSave", new List<ParcelSave>(parcels), "Permanent"),
        R("MissionData", new List<MissionData>(missions), "Permanent"),
        R("SpecialOffersBought", offers, "Permanent"),
        R("CurrentOfferId", fresh ? "" : "weekend_deal", "Permanent"),
        R("CurrentOfferStart", fresh ? Earliest : Utc(2025, 6, 14, 7, 0, 0, 0), "Permanent"),
        R("RewardsCollected", fresh ? 0 : 17, "Permanent"),
        R("LastRewardCollectedTime", fresh ? Earliest : Utc(2025, 6, 14, 8, 15, 42, 1234567), "Permanent"),
        R("LifetimePackagesCaught", fresh ? 0 : 77, "Permanent"));
  }

  // The records of a mid game: 5 houses, 3 businesses, 3 vehicles, 4 parcels, 6 missions, 3 boosts.
  public static List<SaveManager.SaveObject> MidGame() {
    return Game(new Sizes { Houses = 5, Businesses = 3, Vehicles = 3, Missions = 6, Parcels = 4, Researches = 6, Boosts = 3 }, false);
  }

  static List<SaveManager.SaveObject> NewGame() { return Game(new Sizes(), true); }

  // After moving on to the next city: the City records are gone, the city ID has moved on.
  static List<SaveManager.SaveObject> CityReset() {
    var list = new List<SaveManager.SaveObject>(MidGame().FindAll(r => r.Tag != "City"));
    list.Find(r => r.Name == "CurrentCityID").Data = 4;
    return list;
  }

  // A save of an older version: business and vehicle lists as (ID, built) pairs, parcels with their
  // kind and status as plain numbers.
  static List<SaveManager.SaveObject> OlderForm() {
    var list = MidGame();
    list.Find(r => r.Name == "BusinessesSave").Data = L(new KeyBoolPair { Key = 10, Value = true }, new KeyBoolPair { Key = 11, Value = true }, new KeyBoolPair { Key = 12, Value = false });
    list.Find(r => r.Name == "VehiclesSave").Data = L(new KeyBoolPair { Key = 50, Value = true });
    list.Find(r => r.Name == "ParcelSave").Data = L(
        new Older.ParcelSave { ParcelType = 1, StartUnlockingTime = Utc(2025, 6, 13, 1, 0, 0, 1), ParcelStatus = 1, Reduces = 2 },
        new Older.ParcelSave { ParcelType = 3, StartUnlockingTime = Earliest, ParcelStatus = 0, Reduces = 0 });
    return list;
  }

  // Plain arrays, every primitive under names the game does not use, and edge values of the ones it does.
  static List<SaveManager.SaveObject> EdgeValues() {
    var list = MidGame();
    list.Find(r => r.Name == "Money").Data = double.MaxValue;
    list.Find(r => r.Name == "Gold").Data = int.MaxValue;
    list.Find(r => r.Name == "CurrentOfferId").Data = "caf\u00e9 \u2713 " + new string('x', 200);
    list.Find(r => r.Name == "CurrentOfferStart").Data = DateTime.SpecifyKind(DateTime.MaxValue, DateTimeKind.Utc);
    list.Find(r => r.Name == "SpecialOffersBought").Data = L("", "same", "same", "\u00fcber");
    // Grown one item at a time, as a list that lived in the game: its array is longer than its items.
    var grown = new List<KeyIntPair>();
    for (int i = 0; i < 5; ++i) grown.Add(new KeyIntPair { Key = i, Value = -i });
    list.Find(r => r.Name == "EpicUpgradesSave").Data = grown;
    list.AddRange(new[] {
        R("NewerInt64", -9000000000L, "Permanent"),
        R("NewerUInt64", ulong.MaxValue, "Permanent"),
        R("NewerInt16", (short)-12345, "Permanent"),
        R("NewerUInt16", (ushort)65535, "Permanent"),
        R("NewerUInt32", 4000000000u, "Permanent"),
        R("NewerByte", (byte)200, "Permanent"),
        R("NewerSByte", (sbyte)-100, "Permanent"),
        R("NewerSingle", 1.5f, "Permanent"),
        R("NewerChar", '\u00e9', "Permanent"),
        R("NewerDecimal", 12345.678m, "Permanent"),
        R("NewerTimeSpan", new TimeSpan(1, 2, 3, 4, 500), "Permanent"),
        R("NewerNaN", double.NaN, "Permanent"),
        R("NewerNothing", null, "Permanent"),
        R("NewerInts", new[] { 1, -2, 3 }, "Permanent"),
        R("NewerLongs", new[] { 1L << 40, -1L }, "City"),
        R("NewerStrings", new[] { "a", null, "a" }, "Permanent"),
        R("NewerPairs", new[] { new KeyIntPair { Key = 7, Value = 8 }, null }, "Permanent"),
        R("NewerDoubles", L(0.5, -0.0), "Permanent"),
    });
    return list;
  }

  // Enumerations in their .NET form holding numbers they do not name.
  static List<SaveManager.SaveObject> EnumOutOfRange() {
    var list = MidGame();
    list.Find(r => r.Name == "ParcelSave").Data = L(
        new ParcelSave { ParcelType = ParcelType.Rare, StartUnlockingTime = Utc(2025, 6, 13, 1, 0, 0, 0), ParcelStatus = (ParcelStatus)7, Reduces = 0 },
        new ParcelSave { ParcelType = (ParcelType)(-1), StartUnlockingTime = Earliest, ParcelStatus = ParcelStatus.Locked, Reduces = 0 });
    return list;
  }

  // --- JSON in the form `save inspect` prints -------------------------------------------------------

  static string Str(string s) {
    var b = new StringBuilder("\"");
    foreach (char c in s) {
      if (c == '"' || c == '\\') b.Append('\\').Append(c);
      else if (c < 0x20) b.AppendFormat("\\u{0:x4}", (int)c);
      else b.Append(c);
    }
    return b.Append('"').ToString();
  }

  static string Num(double d) {
    if (double.IsNaN(d)) return "\"NaN\"";
    if (double.IsInfinity(d)) return d > 0 ? "\"Infinity\"" : "\"-Infinity\"";
    return d.ToString("G17", CultureInfo.InvariantCulture);
  }

  static string Date(DateTime d) { return Str(d.ToString("yyyy-MM-dd'T'HH:mm:ss.fffffff'Z'", CultureInfo.InvariantCulture)); }

  static string BareName(Type t) { return t.Name; }

  static string TypeName(object v) {
    if (v == null) return "null";
    Type t = v.GetType();
    if (t == typeof(int)) return "int32";
    if (t == typeof(long)) return "int64";
    if (t == typeof(short)) return "int16";
    if (t == typeof(ushort)) return "uint16";
    if (t == typeof(uint)) return "uint32";
    if (t == typeof(ulong)) return "uint64";
    if (t == typeof(byte)) return "byte";
    if (t == typeof(sbyte)) return "sbyte";
    if (t == typeof(float)) return "single";
    if (t == typeof(double)) return "double";
    if (t == typeof(bool)) return "bool";
    if (t == typeof(char)) return "char";
    if (t == typeof(decimal)) return "decimal";
    if (t == typeof(TimeSpan)) return "timespan";
    if (t == typeof(DateTime)) return "datetime";
    if (t == typeof(string)) return "string";
    if (t.IsArray) return ElementName(t.GetElementType()) + "[]";
    if (t.IsGenericType && t.GetGenericTypeDefinition() == typeof(List<>)) return "list<" + ElementName(t.GetGenericArguments()[0]) + ">";
    return BareName(t);
  }

  static string ElementName(Type t) {
    if (t == typeof(string)) return "string";
    if (t == typeof(object)) return "object";
    if (t.IsPrimitive || t == typeof(DateTime)) return TypeName(Activator.CreateInstance(t));
    return BareName(t);
  }

  static string Value(object v) {
    if (v == null) return "null";
    if (v is bool) return (bool)v ? "true" : "false";
    if (v is int || v is long || v is short || v is ushort || v is uint || v is ulong || v is byte || v is sbyte)
      return Convert.ToString(v, CultureInfo.InvariantCulture);
    if (v is float) return Num((float)v);
    if (v is double) return Num((double)v);
    if (v is char) return Str(v.ToString());
    if (v is decimal) return Str(((decimal)v).ToString(CultureInfo.InvariantCulture));
    if (v is TimeSpan) return ((TimeSpan)v).Ticks.ToString(CultureInfo.InvariantCulture);
    if (v is DateTime) return Date((DateTime)v);
    if (v is string) return Str((string)v);
    // The older parcel record held the numbers the enumerations name now.
    if (v is Older.ParcelSave) {
      var p = (Older.ParcelSave)v;
      return Value(new ParcelSave { ParcelType = (ParcelType)p.ParcelType, StartUnlockingTime = p.StartUnlockingTime, ParcelStatus = (ParcelStatus)p.ParcelStatus, Reduces = p.Reduces });
    }
    if (v is Enum) return Str(Enum.IsDefined(v.GetType(), v) ? v.ToString() : Convert.ToInt32(v).ToString(CultureInfo.InvariantCulture));
    if (v is System.Collections.IList) {
      var parts = new List<string>();
      foreach (object item in (System.Collections.IList)v) parts.Add(Value(item));
      return "[" + string.Join(", ", parts) + "]";
    }
    var fields = new List<string>();
    foreach (var f in v.GetType().GetFields()) {
      object fv = f.GetValue(v);
      // Out-of-range enumerations show as their number, as inspection shows them.
      if (fv is Enum && !Enum.IsDefined(fv.GetType(), fv)) fields.Add(Str(f.Name) + ": " + Convert.ToInt32(fv));
      else fields.Add(Str(f.Name) + ": " + Value(fv));
    }
    return "{" + string.Join(", ", fields) + "}";
  }

  static string Json(List<SaveManager.SaveObject> list) {
    var lines = new List<string>();
    foreach (var r in list)
      lines.Add("  {\"name\": " + Str(r.Name) + ", \"tag\": " + Str(r.Tag) + ", \"type\": " + Str(TypeName(r.Data)) + ", \"value\": " + Value(r.Data) + "}");
    return "[\n" + string.Join(",\n", lines) + "\n]\n";
  }

  static BinaryFormatter Formatter() { return new BinaryFormatter { Binder = new OlderNames() }; }

  static byte[] Serialize(object graph) {
    using (var stream = new MemoryStream()) {
      Formatter().Serialize(stream, graph);
      return stream.ToArray();
    }
  }

  static void Write(string dir, string name, List<SaveManager.SaveObject> list) {
    File.WriteAllText(Path.Combine(dir, name + ".save"), Convert.ToBase64String(Serialize(list)) + "\n");
    File.WriteAllText(Path.Combine(dir, name + ".json"), Json(list), new UTF8Encoding(false));
  }

  // --- Timing -------------------------------------------------------------------------------------

  // Median and spread of the time per call over `batches` batches of `perBatch` calls, in µs.
  static string Time(string what, int batches, int perBatch, Action call) {
    for (int i = 0; i < 2000; ++i) call();  // the JIT and the caches settle
    var perCall = new double[batches];
    var watch = new Stopwatch();
    for (int b = 0; b < batches; ++b) {
      watch.Restart();
      for (int i = 0; i < perBatch; ++i) call();
      watch.Stop();
      perCall[b] = watch.Elapsed.TotalMilliseconds * 1000.0 / perBatch;
    }
    Array.Sort(perCall);
    Func<double, double> at = q => perCall[(int)Math.Round(q * (batches - 1))];
    return string.Format(CultureInfo.InvariantCulture, "{0}: median {1:F1} us, min {2:F1}, p10 {3:F1}, p90 {4:F1}, max {5:F1} ({6} batches of {7})",
                         what, at(0.5), perCall[0], at(0.1), at(0.9), perCall[batches - 1], batches, perBatch);
  }

  static int Main(string[] args) {
    if (args.Length == 2 && args[0] == "write") {
      string dir = args[1];
      Directory.CreateDirectory(dir);
      Write(dir, "new-game", NewGame());
      Write(dir, "mid-game", MidGame());
      Write(dir, "city-reset", CityReset());
      Write(dir, "older-form", OlderForm());
      Write(dir, "edge-values", EdgeValues());
      Write(dir, "enum-out-of-range", EnumOutOfRange());
      return 0;
    }
    if (args.Length == 1 && args[0] == "time") {
      var records = MidGame();
      byte[] blob = Serialize(records);
      var formatter = Formatter();
      Console.WriteLine("mid-game records: " + records.Count + ", blob " + blob.Length + " bytes");
      Console.WriteLine(Time("serialize", 200, 100, () => {
        using (var stream = new MemoryStream(4096)) formatter.Serialize(stream, records);
      }));
      Console.WriteLine(Time("deserialize", 200, 100, () => {
        using (var stream = new MemoryStream(blob)) formatter.Deserialize(stream);
      }));
      string text = Convert.ToBase64String(blob);
      Console.WriteLine(Time("serialize + Base64", 200, 100, () => {
        using (var stream = new MemoryStream(4096)) {
          formatter.Serialize(stream, records);
          Convert.ToBase64String(stream.GetBuffer(), 0, (int)stream.Length);
        }
      }));
      Console.WriteLine(Time("Base64 + deserialize", 200, 100, () => {
        using (var stream = new MemoryStream(Convert.FromBase64String(text))) formatter.Deserialize(stream);
      }));
      return 0;
    }
    Console.Error.WriteLine("usage: mono Brickvale.exe write DIR | time");
    return 2;
  }
}
