/* Session files through GNUstep's keyed archiver, the standard archiver of the platform's
 * frameworks, to show that Zymvera's files are exchangeable with it.
 *
 *   zv_gnustep_sessions write FILE   reads a session description on standard input and
 *                                    archives it to FILE
 *   zv_gnustep_sessions read FILE    unarchives FILE and prints its session description
 *
 * The description has one line per field:
 *   enzyme KEY VALUE | flags KEY VALUE | clock NAME VALUE | run K KEY VALUE | analysis K KEY VALUE
 * Whole numbers are printed in decimal, floats in C's hexadecimal form ("%a"), so that a
 * float survives bit for bit. The four record classes are written here from their keys;
 * every field is archived as a number or string object under its key.
 *
 * Only files that Zymvera wrote are given to this program: GNUstep's unarchiver does not
 * survive every malformed file.
 */
#import <Foundation/Foundation.h>

#include <stdio.h>
#include <stdlib.h>
#include <string.h>

enum { kInt, kFloat, kString };

typedef struct {
    const char *key;
    int kind;
} ZVField;

static const ZVField enzymeFields[] = {{"ID", kInt},   {"ref", kString}, {"name", kString}, {"mod", kFloat},
                                        {"Vn", kFloat}, {"Kn", kFloat},   {"Ka", kFloat},     {"Kb", kFloat},
                                        {"m", kInt},    {"n", kInt},      {"p", kInt},        {NULL, 0}};
static const ZVField flagsFields[] = {{"bEnzSel", kInt},     {"bHelp", kInt},     {"nResults", kInt},
                                       {"nPrecisions", kInt}, {"nKinetics", kInt}, {"nPHProfiles", kInt},
                                       {"todNow", kInt},      {NULL, 0}};
static const ZVField runFields[] = {{"n", kInt},   {"vol", kFloat}, {"pH", kFloat}, {"i", kFloat},
                                     {"s", kFloat}, {"v", kFloat},   {"sel", kInt},  {NULL, 0}};
static const ZVField analysisFields[] = {{"n", kInt},      {"Km", kFloat}, {"cKm", kFloat}, {"Vmax", kFloat},
                                          {"cVmax", kFloat}, {"pH", kFloat}, {"i", kFloat},   {"nResults", kInt},
                                          {NULL, 0}};

/* A record: its values by key, archived in the order of its class's fields. */
@interface ZVRecord : NSObject <NSCoding> {
@public
    NSMutableDictionary *values;
}
+ (const ZVField *)fields;
- (void)setText:(const char *)text forKey:(const char *)key;
- (void)printWithPrefix:(const char *)prefix;
@end

@implementation ZVRecord
+ (const ZVField *)fields
{
    return NULL;
}

- (id)init
{
    if ((self = [super init])) values = [NSMutableDictionary new];
    return self;
}

- (void)encodeWithCoder:(NSCoder *)coder
{
    const ZVField *f;
    for (f = [[self class] fields]; f->key; ++f) {
        id value = [values objectForKey:[NSString stringWithUTF8String:f->key]];
        if (value) [coder encodeObject:value forKey:[NSString stringWithUTF8String:f->key]];
    }
}

- (id)initWithCoder:(NSCoder *)coder
{
    const ZVField *f;
    if (!(self = [self init])) return nil;
    for (f = [[self class] fields]; f->key; ++f) {
        NSString *key = [NSString stringWithUTF8String:f->key];
        id value = [coder decodeObjectForKey:key];
        if (value) [values setObject:value forKey:key];
    }
    return self;
}

- (void)setText:(const char *)text forKey:(const char *)key
{
    const ZVField *f;
    for (f = [[self class] fields]; f->key; ++f) {
        if (strcmp(f->key, key) != 0) continue;
        id value = nil;
        if (f->kind == kInt)
            value = [NSNumber numberWithLongLong:strtoll(text, NULL, 10)];
        else if (f->kind == kFloat)
            value = [NSNumber numberWithFloat:strtof(text, NULL)];
        else
            value = [NSString stringWithUTF8String:text];
        [values setObject:value forKey:[NSString stringWithUTF8String:key]];
        return;
    }
    fprintf(stderr, "unknown key %s\n", key);
    exit(2);
}

- (void)printWithPrefix:(const char *)prefix
{
    const ZVField *f;
    for (f = [[self class] fields]; f->key; ++f) {
        id value = [values objectForKey:[NSString stringWithUTF8String:f->key]];
        if (!value) continue;
        if (f->kind == kInt)
            printf("%s %s %lld\n", prefix, f->key, [value longLongValue]);
        else if (f->kind == kFloat)
            printf("%s %s %a\n", prefix, f->key, (double)[value floatValue]);
        else
            printf("%s %s %s\n", prefix, f->key, [value UTF8String]);
    }
}
@end

@interface zv_EnzChar : ZVRecord
@end
@implementation zv_EnzChar
+ (const ZVField *)fields
{
    return enzymeFields;
}
@end

@interface zv_SFlags : ZVRecord
@end
@implementation zv_SFlags
+ (const ZVField *)fields
{
    return flagsFields;
}
@end

@interface zv_ExptRun : ZVRecord
@end
@implementation zv_ExptRun
+ (const ZVField *)fields
{
    return runFields;
}
@end

@interface zv_AnList : ZVRecord
@end
@implementation zv_AnList
+ (const ZVField *)fields
{
    return analysisFields;
}
@end

static const char *clockNames[] = {"day", "hour", "minute", "samples", "solution"};

static ZVRecord *recordAt(NSMutableArray *list, Class cls, long k)
{
    while ((long)[list count] < k) [list addObject:[[cls new] autorelease]];
    return [list objectAtIndex:(NSUInteger)(k - 1)];
}

static int writeSession(const char *path)
{
    zv_EnzChar *enzyme = [[zv_EnzChar new] autorelease];
    zv_SFlags *flags = [[zv_SFlags new] autorelease];
    long long clock[5] = {0, 0, 0, 0, 0};
    NSMutableArray *runs = [NSMutableArray array];
    NSMutableArray *analyses = [NSMutableArray array];
    char line[4096];
    while (fgets(line, sizeof line, stdin)) {
        char what[32], key[64], value[4000];
        long k = 0;
        line[strcspn(line, "\n")] = 0;
        if (sscanf(line, "run %ld %63s %3999[^\n]", &k, key, value) == 3)
            [recordAt(runs, [zv_ExptRun class], k) setText:value forKey:key];
        else if (sscanf(line, "analysis %ld %63s %3999[^\n]", &k, key, value) == 3)
            [recordAt(analyses, [zv_AnList class], k) setText:value forKey:key];
        else if (sscanf(line, "%31s %63s %3999[^\n]", what, key, value) == 3) {
            if (strcmp(what, "enzyme") == 0)
                [enzyme setText:value forKey:key];
            else if (strcmp(what, "flags") == 0)
                [flags setText:value forKey:key];
            else if (strcmp(what, "clock") == 0) {
                int c;
                for (c = 0; c < 5; ++c)
                    if (strcmp(key, clockNames[c]) == 0) clock[c] = strtoll(value, NULL, 10);
            }
        }
    }
    NSMutableArray *root = [NSMutableArray array];
    int c;
    [root addObject:enzyme];
    [root addObject:flags];
    for (c = 0; c < 5; ++c) [root addObject:[NSNumber numberWithLongLong:clock[c]]];
    [root addObject:runs];
    [root addObject:analyses];
    NSData *data = [NSKeyedArchiver archivedDataWithRootObject:root];
    return [data writeToFile:[NSString stringWithUTF8String:path] atomically:YES] ? 0 : 1;
}

static int readSession(const char *path)
{
    id root = [NSKeyedUnarchiver unarchiveObjectWithFile:[NSString stringWithUTF8String:path]];
    NSUInteger k;
    int c;
    if (![root isKindOfClass:[NSArray class]] || [root count] != 9) {
        fprintf(stderr, "%s: not a session\n", path);
        return 1;
    }
    [[root objectAtIndex:0] printWithPrefix:"enzyme"];
    [[root objectAtIndex:1] printWithPrefix:"flags"];
    for (c = 0; c < 5; ++c) printf("clock %s %lld\n", clockNames[c], [[root objectAtIndex:(NSUInteger)(2 + c)] longLongValue]);
    for (k = 0; k < [[root objectAtIndex:7] count]; ++k) {
        char prefix[32];
        snprintf(prefix, sizeof prefix, "run %lu", (unsigned long)(k + 1));
        [[[root objectAtIndex:7] objectAtIndex:k] printWithPrefix:prefix];
    }
    for (k = 0; k < [[root objectAtIndex:8] count]; ++k) {
        char prefix[32];
        snprintf(prefix, sizeof prefix, "analysis %lu", (unsigned long)(k + 1));
        [[[root objectAtIndex:8] objectAtIndex:k] printWithPrefix:prefix];
    }
    return 0;
}

int main(int argc, char **argv)
{
    NSAutoreleasePool *pool = [NSAutoreleasePool new];
    int status = 2;
    if (argc == 3 && strcmp(argv[1], "write") == 0)
        status = writeSession(argv[2]);
    else if (argc == 3 && strcmp(argv[1], "read") == 0)
        status = readSession(argv[2]);
    else
        fprintf(stderr, "usage: %s write|read FILE\n", argv[0]);
    [pool release];
    return status;
}
