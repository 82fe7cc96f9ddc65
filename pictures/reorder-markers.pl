#!/usr/bin/perl
# Rewrites the header of a baseline JPEG file written by cjpeg into the order
#   SOI, SOF0, DQT..., DHT..., SOS ... EOI
# leaving out the JFIF (APP0) segment. The entropy-coded data is copied unchanged.
# Usage: perl reorder-markers.pl in.jpg out.jpg
use strict;
use warnings;

my ($in, $out) = @ARGV;
die "usage: $0 in.jpg out.jpg\n" unless defined $out;
open(my $fh, '<:raw', $in) or die "$in: $!\n";
my $data = do { local $/; <$fh> };
close $fh;

die "$in: no SOI\n" unless substr($data, 0, 2) eq "\xFF\xD8";
my $pos = 2;
my (@sof, @dqt, @dht, @other);
my $rest;
while ($pos < length $data) {
    my ($ff, $m) = unpack('CC', substr($data, $pos, 2));
    die "$in: marker expected at $pos\n" unless $ff == 0xFF;
    my $len = unpack('n', substr($data, $pos + 2, 2));
    my $seg = substr($data, $pos, 2 + $len);
    if ($m == 0xDA) {                 # SOS: the rest of the file stays as it is
        $rest = substr($data, $pos);
        last;
    }
    if    ($m == 0xC0) { push @sof, $seg; }
    elsif ($m == 0xDB) { push @dqt, $seg; }
    elsif ($m == 0xC4) { push @dht, $seg; }
    elsif ($m == 0xE0) { }            # JFIF APP0: dropped
    else  { die sprintf("%s: unexpected marker FF%02X\n", $in, $m); }
    $pos += 2 + $len;
}
die "$in: need exactly one SOF0\n" unless @sof == 1;
die "$in: no SOS\n" unless defined $rest;
open(my $oh, '>:raw', $out) or die "$out: $!\n";
print $oh "\xFF\xD8", @sof, @dqt, @dht, $rest;
close $oh or die "$out: $!\n";
